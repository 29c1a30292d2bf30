#pragma once

#include "data/Json.h"
#include "engine/math/Vec2.h"

#include <memory>
#include <string>

namespace engine {
class Node;
class Sprite;
}

// The rolling die of the event boards: the frames of "animation/dice_ani.plist"
// played three times, rising, standing and falling back, with the die sound,
// and the face pictures that show a number thrown.
class DiceRoll {
public:
    static constexpr const char* kAnimation = "animation/dice_ani.plist";
    static constexpr float kFrameDelay = 0.05f;
    static constexpr float kRise = 400;
    static constexpr float kSoundDelay = 0.3f;
    static constexpr float kAboveButton = 40;

    // "register/dice<n>.png" for a whole number n; any other value gives no path,
    // so the picture falls back to the engine's empty stand-in.
    [[nodiscard]] static std::string faceImage(const Json& number);
    // The face picture of a number as a sprite.
    [[nodiscard]] static std::shared_ptr<engine::Sprite> face(const Json& number);

    // Puts a die picture on a button, at its left end, under `name`.
    static void putOnButton(engine::Node& button, const std::shared_ptr<engine::Node>& die, const std::string& name);

    // One play of the frames, in seconds: the frame count times the frame delay.
    [[nodiscard]] static float playTime();
    // Starts a die on `parent` at `start`: it rises kRise during one play, stands
    // during the next and falls back during the third, then removes itself. The die
    // sound plays kSoundDelay after the start. Returns the die and the whole time.
    struct Roll {
        std::shared_ptr<engine::Sprite> die;
        float duration = 0;
    };
    static Roll play(engine::Node& parent, engine::Vec2 start, int z = 0);
};
