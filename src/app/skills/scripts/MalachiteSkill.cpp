/*
 * Gathers a list of timed sprites, a sound and a turning ring into one Cast for
 * TravelCast::compose. castPoint must run before the list is filled: the strikes and booms take
 * their height from its point, and the strikes their x from cx as well. The start sprite and the
 * ring sit on the actor instead, in its local space.
 */
#include "app/skills/scripts/MalachiteSkill.h"

#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/core/WeakBinding.h"
#include "engine/sprites/Sprite.h"

using ActionPtr = SkillModel::ActionPtr;

namespace {

using Parent = CastFrame::Parent;
const char* const kRing = "animation/malachite/hq_00.png";
const char* const kStart = "animation/malachite/malachite_atFirst.plist";
const char* const kStrike = "animation/malachite/malachite_att.plist";
const char* const kBoom = "animation/malachite/malachite_boom.plist";

}  // namespace

std::vector<std::string> MalachiteSkill::assets() const
{
    return {kRing, kStart, kStrike, kBoom, CastFrame::kBackdrop};
}

ActionPtr MalachiteSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    const auto u = [](float n) { return Time(n * TravelCast::kUnit); };
    auto scaleUp = getBeginAction(*actor).first;
    auto stage = CastFrame::stage(*this, actor->isRight());
    const CastFrame::Parents parents = CastFrame::parentsOf(*this, *actor, stage);
    const TravelCast::Place place = TravelCast::castPoint(*this, *actor, targets, kRow.point);
    const float cx = place.cx, py = place.point.y;
    const engine::Size size = actor->getContentSize();
    const engine::Vec2 centre{size.width / 2, size.height / 2};
    // The booms keep fixed x values and follow only the height: with py = 344 they stand at 344,
    // 394 and 294. The strikes share one place and differ only in delay, 8 and 10.
    const CastFrame::EffectSprite rows[]{
        {kStart, Parent::Actor, centre, {0.5f, 0.5f}, 2, 201, 1.5f, 0},
        {kStrike, Parent::Stage, {cx - 50, py - 20}, {0, 0.5f}, 3, 0, 1.5f, 8},
        {kStrike, Parent::Stage, {cx - 50, py - 20}, {0, 0.5f}, 3, 0, 1.5f, 10},
        {kBoom, Parent::Stage, {590, py}, {0.5f, 0.5f}, 1.4f, 0, 1.5f, 9},
        {kBoom, Parent::Stage, {500, py + 50}, {0.5f, 0.5f}, 1.7f, 0, 1.5f, 11},
        {kBoom, Parent::Stage, {630, py - 50}, {0.5f, 0.5f}, 2.2f, 0, 1.5f, 13},
    };
    CastFrame::Cast cast{{getCustom3BeginEffectAction(*actor), CastFrame::sound(display::MUSIC_MALACHITE2)}, {stage}};
    for (const auto& row : rows)
        cast.parts.push_back(CastFrame::effectSprite(row, TravelCast::kUnit, parents));

    // The ring turns on the actor from the arrival for ever; its removal ends the turn.
    auto ring = engine::Sprite::create(kRing);
    ring->setPosition(centre);
    ring->setScale(1.8f);
    ring->setVisible(false);
    actor->addChild(ring, 202);
    // One turn takes 7 units and the ring lives 10 + 2 = 12, so it makes about 1.7 turns. The
    // callback captures the value, as it runs after this method has returned.
    const float turn = u(7);
    cast.parts.push_back(engine::ActOn::create(
        ring, engine::Sequence::create({engine::Show::create(), engine::Call::create(engine::weakly(ring.get(), [turn](engine::Sprite& r) {
                                            // Started as a separate action on the ring, because a
                                            // RepeatForever never ends and would keep the sequence
                                            // from reaching the delay and the fade.
                                            r.runAction(engine::RepeatForever::create(engine::RotateBy::create(turn, -360)));
                                        })),
                                        engine::Delay::create(u(10)), engine::FadeOut::create(u(2)),
                                        engine::RemoveSelf::create()})));
    return TravelCast::compose(*this, *actor, targets, kRow, scaleUp, place.point, std::move(cast));
}
