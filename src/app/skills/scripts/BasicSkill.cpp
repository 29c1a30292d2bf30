/*
 * Plays a plain attack in which the actor and its targets are knocked about where they stand. jolt
 * and joltBack are a pair that cancel out, flash makes the sprites, and playAndGo runs an
 * animation on one and then removes it. attackActions places the flashes while it builds, gathers
 * hurts and effects in separate lists, and starts the two lists at different moments of the
 * return.
 */
#include "app/skills/scripts/BasicSkill.h"

#include "app/battle/FightEventLog.h"
#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplaySound.h"

using engine::ActOn;
using engine::Delay;
using engine::Sequence;
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

namespace {

constexpr const char* kHit = "animation/ani_basic_hit_skill.plist";
constexpr const char* kHurt = "animation/ani_basic_hurt_skill.plist";

}  // namespace

std::vector<std::string> BasicSkill::assets() const
{
    return {kHit, kHurt};
}

namespace {

// The lunge and its return, toward +x when s is 1.
ActionPtr jolt(float s)
{
    // The three parts run together for 0.1. For s = 1 the node turns by 8 degrees, shrinks to 0.95
    // of its scale and moves 30 px.
    return Spawn::create({engine::RotateBy::create(Time(0.1f), 8 * s), engine::ScaleBy::create(Time(0.1f), 0.95f),
                          engine::MoveBy::create(Time(0.1f), {30 * s, 0})});
}

ActionPtr joltBack(float s)
{
    // Each part undoes its partner in jolt: the scale goes 0.95 times 1 / 0.95, back to 1. Change
    // the two together, or every attack leaves the node a little turned, shifted or resized. The
    // move takes 0.08, so the node is back in place before it has finished turning.
    return Spawn::create({engine::RotateBy::create(Time(0.1f), -8 * s),
                          engine::MoveBy::create(Time(0.08f), {-30 * s, 0}),
                          engine::ScaleBy::create(Time(0.1f), 1 / 0.95f)});
}

std::shared_ptr<engine::Sprite> flash(engine::Vec2 at, float scale, bool mirrored)
{
    auto sprite = engine::Sprite::create();
    sprite->setPosition(at);
    sprite->setScale(scale);
    sprite->setFlippedX(mirrored);
    return sprite;
}

ActionPtr playAndGo(const std::shared_ptr<engine::Node>& sprite, const char* plist, float delay)
{
    return ActOn::create(sprite, Sequence::create({display::newAnimation(plist, delay), engine::RemoveSelf::create()}));
}

}  // namespace

ActionPtr BasicSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    const bool right = actor->isRight();
    // An actor on the right lunges toward -x, so its move is -30 px. The targets get the same sign
    // and are driven away from it.
    const float s = right ? -1.0f : 1.0f;
    const engine::Size size = actor->getContentSize();
    auto hit = flash({size.width / 2, size.height / 2 + 35}, 1.6f, right);
    // As the actor's child the flash moves and turns with the lunge, and its place counts from the
    // actor's own corner.
    actor->addChild(hit, 100);

    Spawn::Parts hurts, effects;
    for (const Combatant& target : targets) {
        if (!target)
            continue;
        effects.push_back(efAction(*target));
        if (target == actor)
            continue;   // its own list plays, but it does not strike itself
        const engine::Vec2 at = target->getPosition();
        // This flash hangs beside the target, in the parent's space, so it stays put while the
        // target is jolted.
        auto hurt = flash({at.x, at.y + 20}, 1.2f, right);
        if (auto* parent = target->getParent())
            parent->addChild(hurt, 100);
        hurts.push_back(playAndGo(hurt, kHurt, Time(0.08f)));
        hurts.push_back(ActOn::create(target, Sequence::create({jolt(s), joltBack(s)})));
    }
    // Counted in Time values, the lunge takes 0.1, the return, sound and hit flash start at 0.1,
    // the hurts at 0.2 and the effects at 0.25. The effects are thus under way before the targets'
    // jolts end.
    return Sequence::create(
        {jolt(s),
         Spawn::create({engine::Call::create([] { FightEventLog::playSound(display::SOUND_PATH_SHOUJI3); }),
                        joltBack(s), playAndGo(hit, kHit, Time(0.1f)),
                        Sequence::create({Delay::create(Time(0.1f)), Spawn::create(std::move(hurts))}),
                        Sequence::create({Delay::create(Time(0.15f)), Spawn::create(std::move(effects))}),
                        doEfAction(*actor, Delay::create(0))})});
}
