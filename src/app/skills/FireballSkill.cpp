/*
 * Builds the action tree for a volley of fireballs, one per target, to be run on the actor.
 * attackActions strings together the start-up, the missiles side by side and the actor's closing
 * effects; missile pairs a sprite's flight with the target's delayed reaction, which injuredAction
 * builds. Nodes are created and positions read while the tree is built, not while it plays, so
 * sprites wait hidden or empty until their turn. Durations wrapped in Time follow the fight's
 * speed, the others are plain seconds.
 */
#include "app/skills/FireballSkill.h"

#include "app/battle/FightEventLog.h"
#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplaySound.h"

#include <cmath>

using engine::ActOn;
using engine::Call;
using engine::Delay;
using engine::RemoveSelf;
using engine::Sequence;
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

namespace {

constexpr float kSpeedUnit = 222;              // px per T(0.2)
constexpr float kLead = 0.1f;                  // plain seconds before arrival
constexpr float kMiddle = 375;
constexpr float kPi = 3.14f;                   // the heading's own value of pi

ActionPtr sound(const char* path)
{
    // The sound starts when the sequence reaches this call. The lambda keeps the pointer and not
    // the text, so the path has to stay valid until then.
    return Call::create([path] { FightEventLog::playSound(path); });
}

ActionPtr reversed(const ActionPtr& action)
{
    // The cast is unchecked; it relies on the reverse of a finite action being finite too.
    return std::static_pointer_cast<engine::FiniteTimeAction>(action->reverse());
}

}  // namespace

// Turns a direction into a sprite rotation plus a left-right flip. The angle is measured from
// absolute differences, then signed by side and by height. From (100, 100) to (200, 200) it is
// about -45 and not mirrored; to (0, 200) it is about +45 and mirrored.
FireballSkill::Heading FireballSkill::heading(engine::Vec2 from, engine::Vec2 to)
{
    const float dx = std::fabs(to.x - from.x);
    const float dy = std::fabs(to.y - from.y);
    // Without a direction there is nothing to turn, and the sprite stays level and unflipped.
    if (dx == 0 && dy == 0)
        return {0, false};
    const float degrees = std::atan2(dy, dx) * 180 / kPi;
    // A target straight above or below counts as leftward, since the test is strict, and is
    // therefore mirrored.
    Heading result{from.x < to.x ? degrees : -degrees, !(from.x < to.x)};
    if (from.y <= to.y)
        result.rotation = -result.rotation;
    return result;
}

// How long the target waits before reacting, so that the reaction starts 0.1 s ahead of the
// arrival: a flight of 0.5 s gives 0.4 s. Flights of 0.1 s or less give 0, never a negative delay.
float FireballSkill::hitLead(float flight)
{
    return flight > kLead ? flight - kLead : 0;
}

ActionPtr FireballSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    auto scale = getBeginAction(*actor).first;
    // Made here because doEfAction takes the reverse of the start-up action after the missiles are
    // done.
    auto back = reversed(scale);
    Spawn::Parts missiles;
    // Empty entries in the target list are skipped, as missile dereferences its target.
    for (const Combatant& target : targets)
        if (target)
            missiles.push_back(missile(*actor, target));
    // The spawn lasts as long as its longest part, so the actor's closing effects wait for the
    // slowest target's whole reaction and not just for the last arrival.
    return Sequence::create({scale, getBeginEffectAction(*actor), sound(display::SOUND_PATH_HXCZ),
                             Spawn::create(std::move(missiles)), doEfAction(*actor, back),
                             Delay::create(0.4f)});
}

ActionPtr FireballSkill::missile(HeroShadowView& actor, const Combatant& target)
{
    // Both ends are fixed now; a target that moves afterwards is not followed.
    const engine::Vec2 from = actor.getPosition();
    const engine::Vec2 to = target->getPosition();
    const Heading turn = heading(from, to);
    auto sprite = engine::Sprite::create();
    sprite->setPosition(from);
    sprite->setRotation(turn.rotation);
    sprite->setFlippedX(turn.mirrored);
    // The sprite joins the scene while the start-up has yet to play, so it stays hidden until Show
    // runs at launch.
    sprite->setVisible(false);
    addChild(sprite, 0);
    // 222 px take T(0.2), so a target 444 px away is reached after 2 x T(0.2).
    const float flight = std::hypot(to.x - from.x, to.y - from.y) / (kSpeedUnit / Time(0.2f));
    ActionPtr hit = injuredAction(*target);
    Sequence::Parts onTarget;
    if (hitLead(flight) > 0)
        onTarget.push_back(Delay::create(hitLead(flight)));
    onTarget.push_back(hit);
    // Two parts run side by side on different nodes, the flight on the sprite and the reaction on
    // the target. RemoveSelf sits behind MoveTo, so the missile disappears on arrival.
    return Spawn::create(
        {ActOn::create(sprite,
                       Sequence::create({engine::Show::create(),
                                         Spawn::create({display::newAnimation("animation/skill_hqs_ani.plist", 0.1f),
                                                        Sequence::create({engine::MoveTo::create(flight, to),
                                                                          RemoveSelf::create()})})})),
         ActOn::create(target, Sequence::create(std::move(onTarget)))});
}

// The reaction of one target: scorch and blast start at once, sound and recoil follow after
// T(0.16), and the effect list comes when all of these have ended.
ActionPtr FireballSkill::injuredAction(HeroShadowView& target)
{
    const engine::Vec2 at = target.getPosition();
    // Pushes away from x = 375: a target at 500 moves 20 px right, one at 200 moves 20 px left,
    // and one at exactly 375 goes left.
    const float d = at.x > kMiddle ? 20.0f : -20.0f;
    auto push = Spawn::create({engine::MoveBy::create(Time(0.06f), {d, 0}), engine::ScaleBy::create(Time(0.06f), 0.95f)});
    // Playing the push backwards returns the target to its place and scale, so repeated hits don't
    // add up.
    auto recoil = Sequence::create({push, reversed(push)});

    auto scorch = engine::Sprite::create("animation/skill_fireball_hurt_ani1.png");
    scorch->setPosition({at.x, at.y - 40});
    scorch->setAnchorPoint({0.5f, 3.0f / 11});
    scorch->setScale(1.5f);
    scorch->setVisible(false);
    auto blast = engine::Sprite::create();
    blast->setPosition({at.x, at.y - 30});
    blast->setAnchorPoint({0.5f, 3.0f / 11});
    blast->setScale(1.5f);
    // The marks belong to the target's parent rather than to the target, so they don't move with
    // the recoil. The scorch lies far behind at -1000 and the blast in front at 100.
    if (auto* field = target.getParent()) {
        field->addChild(scorch, -1000);
        field->addChild(blast, 100);
    }
    auto scorchPart = ActOn::create(scorch, Sequence::create({engine::Show::create(), engine::FadeOut::create(0.15f),
                                                              RemoveSelf::create()}));
    auto blastPart = ActOn::create(
        blast, Sequence::create({Delay::create(0.05f),
                                 display::newAnimation("animation/skill_fireball_hurt_ani2.plist", 0.05f),
                                 RemoveSelf::create()}));
    // Weak references keep the final call from holding the sprites alive once they have been
    // removed.
    const std::weak_ptr<engine::Node> weakScorch = scorch, weakBlast = blast;
    return Sequence::create(
        {Spawn::create({scorchPart, blastPart,
                        Sequence::create({Delay::create(Time(0.16f)),
                                          Spawn::create({recoil, sound(display::SOUND_PATH_SHOUJI2)})})}),
         efAction(target), Call::create([weakScorch, weakBlast] {
             // Takes out whichever mark is still there; one that is already gone fails to lock and
             // is passed over.
             for (const auto& weak : {weakScorch, weakBlast})
                 if (const auto node = weak.lock())
                     node->removeFromParent();
         })});
}
