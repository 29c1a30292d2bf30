/*
 * Drops a pillar at the height of the first target, then shows the burst sprites and a mark on the
 * ground. The pillar and the bursts live on the cast's stage, while the ground mark hangs from the
 * field and needs its own side handling. All of their actions form one Spawn that starts kBurstAt
 * units into the cast, and CastFrame::compose wraps it with the rest.
 */
#include "app/skills/scripts/PeridotSkill.h"

#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "app/skills/CastFrame.h"
#include "app/skills/CastRow.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayScreen.h"

using engine::ActOn;
using engine::Delay;
using engine::Sequence;
using ActionPtr = SkillModel::ActionPtr;

namespace {

using Parent = CastFrame::Parent;
const char* const kPillar = "animation/peridot/bllf_05.png";
const char* const kInner = "animation/peridot/ggsdx_01.png";
const char* const kAttack = "animation/peridot/peridot_attack.plist";
const char* const kAttack1 = "animation/peridot/peridot_attack1.plist";
const char* const kGround = "animation/peridot/DL.png";
// The pillar's fall takes 2u, so it lands at 27u, the moment of the hits. Changing either value
// alone pulls the two apart.
constexpr float kBurstAt = 25;                     // units into the main part

}  // namespace

std::vector<std::string> PeridotSkill::assets() const
{
    return {kPillar, kInner, kAttack, kAttack1, kGround, CastFrame::kBackdrop};
}

ActionPtr PeridotSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    const CastRow& row = *CastRow::of(className());
    const auto u = [&row](float n) { return Time(n * row.unit); };
    auto scaleUp = getBeginAction(*actor).first;
    const bool right = actor->isRight();
    const float h = display::screenSize().height;
    const Combatant* first = firstTarget(targets);
    // With no first target the height falls back to 0, so the geometry below stays defined.
    const float ty = first ? (*first)->getPositionY() : 0;
    auto stage = CastFrame::stage(*this, right);
    const CastFrame::Parents parents = CastFrame::parentsOf(*this, *actor, stage);

    // The pillar hangs in view from the start.
    auto pillar = engine::Sprite::create(kPillar);
    pillar->setAnchorPoint({0.5f, 0});
    pillar->setScale(3);
    pillar->setPosition({590, h - 300});
    stage->addChild(pillar, 100);
    auto inner = engine::Sprite::create(kInner);
    // A child is placed in its parent's own unscaled coordinates, so half the content size is the
    // pillar's centre. The scales multiply: 2 inside 3 draws the inner picture at 6 times its
    // size.
    inner->setPosition({pillar->getContentSize().width / 2, pillar->getContentSize().height / 2});
    inner->setScale(2);
    pillar->addChild(inner);
    // The foot starts at h - 300 and moves down by h - ty, so it ends at ty - 300 whatever the
    // screen height: with h 1000 and ty 400 it goes from 700 to 100. The inner picture is hidden
    // 4u after the start, and the pillar is gone after 2 + 2 + 7 + 6 = 17u.
    auto drop = ActOn::create(
        pillar, Sequence::create({engine::MoveBy::create(u(2), {0, -(h - ty)}), Delay::create(u(2)),
                                  ActOn::create(inner, engine::Hide::create()), Delay::create(u(7)),
                                  engine::FadeOut::create(u(6)), engine::RemoveSelf::create()}));

    auto ground = engine::Sprite::create(kGround);
    ground->setAnchorPoint({0.5f, 0});
    ground->setScale(2.5f);
    // The ground is not on the stage, so its x is chosen by side here: 590, or its mirror 750 -
    // 590 = 160 for an actor on the right.
    ground->setPosition({right ? 160.0f : 590.0f, ty - 90});
    ground->setVisible(false);
    if (parents.field)
        parents.field->addChild(ground, 99);
    // Appears at 4u, just as the inner picture goes, and is removed after 4 + 9 + 8 = 21u,
    // outlasting the pillar by 4u.
    auto groundPart = ActOn::create(
        ground, Sequence::create({Delay::create(u(4)), engine::Show::create(), Delay::create(u(9)),
                                  engine::FadeOut::create(u(8)), engine::RemoveSelf::create()}));

    auto burst = engine::Spawn::create(
        {drop,
         CastFrame::effectSprite({kAttack, Parent::Stage, {590, ty - 100}, {0.5f, 0}, 3, 99, 1.5f, 6}, row.unit, parents),
         CastFrame::effectSprite({kAttack1, Parent::Stage, {590, ty - 100}, {0.5f, 0}, 4, 100, 1.5f, 4}, row.unit,
                                 parents),
         groundPart});
    // The ground is listed beside the stage because it is a child of the field and would not go
    // with the stage.
    CastFrame::Cast cast{{CastFrame::after(u(kBurstAt), burst)}, {stage, ground}};
    return CastFrame::compose(*this, *actor, targets, row, scaleUp, std::move(cast));
}
