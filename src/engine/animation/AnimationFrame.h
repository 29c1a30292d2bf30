#pragma once
#include <memory>

#include "engine/sprites/SpriteFrame.h"

namespace engine {

// One picture of a frame animation and how long it shows, in delay units: the
// animation's delay per unit times `delayUnits` is its time on screen.
struct AnimationFrame {
    std::shared_ptr<SpriteFrame> spriteFrame;
    float delayUnits = 1;
};

} // namespace engine
