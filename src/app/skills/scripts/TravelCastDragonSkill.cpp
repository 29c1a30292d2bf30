/*
 * Builds the whole dragon cast as one action sequence: the actor scales up and moves to its cast
 * point, a spawned group runs the effects side by side, then come the hits, the way back and the
 * clean-up. Dragon, smoke and bursts hang on a stage node made for the actor's side, and their
 * delays count in TravelCast::kUnit from the start of the group. The nodes are created while the
 * sequence is being built, so the stage has to be removed in its last step.
 */
#include "app/skills/scripts/TravelCastDragonSkill.h"

#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplaySound.h"

using engine::Sequence;
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

namespace {

using Parent = CastFrame::Parent;
const char* const kDragon = "animation/travelCastDragon/dragon.png";
const char* const kSmoke = "animation/travelCastDragon/smoke.plist";
const char* const kGetHit = "animation/travelCastDragon/gethit.plist";
const char* const kBoom = "animation/travelCastDragon/boom.plist";
constexpr float kCy = 294;
constexpr CastFrame::Backdrop kDark{8, 12, 8, TravelCast::kUnit, -1};

}  // namespace

std::vector<std::string> TravelCastDragonSkill::assets() const
{
    return {kDragon, kSmoke, kGetHit, kBoom, CastFrame::kBackdrop};
}

ActionPtr TravelCastDragonSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    const float u = TravelCast::kUnit;
    auto scaleUp = getBeginAction(*actor).first;
    auto stage = CastFrame::stage(*this, actor->isRight());
    const CastFrame::Parents parents = CastFrame::parentsOf(*this, *actor, stage);
    // Read before any action runs, so the way back ends where the actor stood when the cast was
    // built.
    const engine::Vec2 origin = actor->getPosition();
    const TravelCast::Place place = TravelCast::castPoint(*this, *actor, targets, TravelCast::Point::Low);

    // The dragon waits outside the screen on the actor's side and crosses the field once.
    auto dragon = engine::Sprite::create(kDragon);
    // With the anchor on its right edge, x -10 leaves the whole picture to the left of the stage.
    dragon->setAnchorPoint({1, 0.5f});
    dragon->setScale(5);
    dragon->setPosition({-10, kCy - 60});
    stage->addChild(dragon);
    const engine::Size art = dragon->getContentSize();
    auto smoke = engine::Sprite::create();
    smoke->setPosition({375, kCy - 60});
    smoke->setScale(750.0f / 60 + 3, 16);
    stage->addChild(smoke);

    // All parts start together and only their delays order them. The dragon sets off at 8 units
    // and travels for 20, so the target shake at 19 finds it 11/20 of the way across. Its right
    // edge ends at 750 + 5 * width, 5 being its scale, which brings its left edge to 750 before it
    // is removed. The hits wait for the longest part, so they can't begin before unit 28.
    Spawn::Parts group{
        getCustom2BeginEffectAction(*actor, true), CastFrame::dimBackdrop(*actor, kDark),
        CastFrame::after(Time(19 * u), CastFrame::targetShake(targets, Time(0.06f), 3, display::SOUND_PATH_SHOUJI)),
        engine::ActOn::create(smoke, Sequence::create({engine::Delay::create(Time(12 * u)),
                                                       display::newAnimation(kSmoke, Time(u)), engine::RemoveSelf::create()})),
        CastFrame::effectSprite({kGetHit, Parent::Stage, {375, kCy + 40}, {0.5f, 0.5f}, 4, 0, 1, 20}, u, parents),
        CastFrame::effectSprite({kGetHit, Parent::Stage, {375, kCy - 60 - art.height - 200}, {0.5f, 0}, 6, 0, 1, 18}, u,
                                parents),
        CastFrame::effectSprite({kBoom, Parent::Stage, {800, kCy - 60}, {1, 0.5f}, 1.5f, 0, 1, 18}, u, parents),
        CastFrame::effectSprite({kBoom, Parent::Stage, {750, kCy - 60}, {1, 0.5f}, 2, 0, 1, 20}, u, parents),
        engine::ActOn::create(dragon, Sequence::create({engine::Delay::create(Time(8 * u)),
                                                        engine::MoveTo::create(Time(20 * u), {750 + 5 * art.width, kCy - 60}),
                                                        engine::RemoveSelf::create()}))};
    return Sequence::create({scaleUp, doSpriteMoveAction(*actor, place.point), Spawn::create(std::move(group)),
                             CastFrame::hits(*this, targets), doSpriteEndMoveAction(*actor, origin),
                             CastFrame::closing(*this, *actor, scaleUp), CastFrame::removal({stage})});
}
