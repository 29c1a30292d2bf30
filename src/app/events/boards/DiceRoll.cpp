/*
 * Turns thrown numbers into die pictures and plays the rolling die on a parent node. play returns
 * at once with the die and the total time, so a caller that has to act on the result waits for
 * that duration itself.
 */
#include "app/events/boards/DiceRoll.h"

#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/core/Node.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplaySound.h"

#include <cmath>

namespace {

constexpr engine::Size kFaceSize{80, 80};

}  // namespace

std::string DiceRoll::faceImage(const Json& number)
{
    const auto value = asNumber(number);
    // Finiteness is tested before the rounding test, and the upper bound keeps the cast in range.
    // 6 gives "register/dice6.png", 2.5 gives an empty path; numbers above 6 are not turned away.
    if (!value || !std::isfinite(*value) || std::floor(*value) != *value || *value < 0 || *value > 1e9)
        return {};
    return "register/dice" + std::to_string(static_cast<long long>(*value)) + ".png";
}

std::shared_ptr<engine::Sprite> DiceRoll::face(const Json& number)
{
    const std::string path = faceImage(number);
    if (path.empty())
        return engine::Sprite::create();
    return engine::Sprite::create(path, kFaceSize);
}

void DiceRoll::putOnButton(engine::Node& button, const std::shared_ptr<engine::Node>& die, const std::string& name)
{
    const auto size = button.getContentSize();
    // Both coordinates use the height, so the die is as far from the left edge as from the bottom:
    // (40, 40) on a button 80 high.
    die->setPosition(size.height / 2, size.height / 2);   // clear of the caption in the middle
    die->setName(name);
    button.addChild(die, 5);
}

float DiceRoll::playTime()
{
    return display::newAnimation(kAnimation, kFrameDelay)->getDuration();
}

DiceRoll::Roll DiceRoll::play(engine::Node& parent, engine::Vec2 start, int z)
{
    Roll roll;
    roll.die = engine::Sprite::create();
    roll.die->setPosition(start);
    parent.addChild(roll.die, z);
    auto frames = [] { return display::newAnimation(kAnimation, kFrameDelay); };
    const float play = frames()->getDuration();
    // Has to match the three plays in the sequence below; ten frames of 0.05 s would give 0.5 s a
    // play and 1.5 s in all.
    roll.duration = 3 * play;
    roll.die->runAction(engine::Sequence::create({
        engine::Spawn::create({frames(), engine::MoveBy::create(play, {0, kRise})}),
        frames(),
        engine::Spawn::create({frames(), engine::MoveBy::create(play, {0, -kRise})}),
        engine::RemoveSelf::create(),
    }));
    // The sound's delay runs among the parent's actions, apart from the die's own sequence.
    parent.runAction(engine::Sequence::create({
        engine::Delay::create(kSoundDelay),
        engine::Call::create([] { display::Sound(display::SOUND_PATH_SHAIZI); }),
    }));
    return roll;
}
