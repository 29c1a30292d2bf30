/*
 * Stages a turning disc behind the combatants, a ground wave on the layer and a hit picture over
 * each target, all measured in the frame unit of the skill's CastRow. The three start together in
 * one parallel group, and the targets' effect lists follow once the last hit picture has played.
 * CastFrame::compose joins that group with the scale-up and the row into the finished cast.
 */
#include "app/skills/scripts/AbyssSkill.h"

#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "app/skills/CastFrame.h"
#include "app/skills/CastRow.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayScreen.h"

using engine::ActOn;
using engine::Delay;
using engine::Sequence;
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

namespace {

using Parent = CastFrame::Parent;
const char* const kDisc = "animation/abyss/rotate.png";
const char* const kWave = "animation/abyss/attack_bottom.plist";
const char* const kHit = "animation/abyss/gethitTop.plist";

}  // namespace

std::vector<std::string> AbyssSkill::assets() const
{
    return {kDisc, kWave, kHit, CastFrame::kBackdrop};
}

ActionPtr AbyssSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    // The class name must have an entry in CastRow, because the result is dereferenced at once.
    const CastRow& row = *CastRow::of(className());
    const float unit = row.unit;
    // Turns a count of frame units into a duration, so u(30) is Time(30 * unit).
    const auto u = [unit](float n) { return Time(n * unit); };
    auto scaleUp = getBeginAction(*actor).first;
    const bool right = actor->isRight();
    const float h = display::screenSize().height;
    auto stage = CastFrame::stage(*this, false);
    const CastFrame::Parents parents = CastFrame::parentsOf(*this, *actor, stage);

    // The disc turns behind the combatants, above the backdrop, and goes with it at 36u.
    auto disc = engine::Sprite::create(kDisc);
    const float own = disc->getContentSize().height;
    // The 9 is added to the scale that would fit the screen's height: a disc 300 px tall on a 1200
    // px screen gets 4 + 9 = 13. A picture of zero height gets 9 and avoids the division.
    disc->setScale(own > 0 ? h / own + 9 : 9);
    disc->setPosition(actor->getPosition());
    disc->setOpacity(100);
    disc->setVisible(false);
    // Without a field the disc is not added to any node.
    if (parents.field)
        parents.field->addChild(disc, -1);
    // The spin of two full turns is started on the side and adds nothing to the sequence, which is
    // why the disc leaves after 2 + 30 + 4 = 36 units.
    Spawn::Parts main{ActOn::create(
        disc, Sequence::create({Delay::create(u(2)), engine::Show::create(),
                                CastFrame::start(disc, engine::RotateBy::create(Time(2), 720)), Delay::create(u(30)),
                                engine::FadeOut::create(u(4)), engine::RemoveSelf::create()}))};

    // The ground wave rises from the bottom corner on the targets' side, below the field on a taller screen.
    const float below = -(h - getContentSize().height) / 4;
    // A screen 200 px taller than the layer puts the wave at y -50; with equal heights it sits at
    // 0.
    main.push_back(CastFrame::effectSprite({kWave, Parent::Layer, {right ? 0.0f : 750.0f, below},
                                            {right ? 0.0f : 1.0f, 0}, 5, 0, 1.1f, 6, 1, 6},
                                           unit, parents));

    // A hit over each target on the unmirrored stage; the lists come when all have played.
    Spawn::Parts played;
    for (const auto& target : targets)
        if (target)
            played.push_back(CastFrame::effectSprite(
                {kHit, Parent::Stage, target->getPosition(), {0.5f, 0.5f}, 2.5f, 0, 2, 0}, unit, parents));
    // With no target to hit, the whole step is dropped, and the disc and the wave play alone.
    if (!played.empty())
        main.push_back(Sequence::create({Spawn::create(std::move(played)), CastFrame::hits(*this, targets, row)}));
    return CastFrame::compose(*this, *actor, targets, row, scaleUp, {std::move(main), {stage}});
}
