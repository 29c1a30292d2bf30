#pragma once
#include "engine/math/Color4F.h"
#include "engine/math/Vec2.h"

namespace engine {

// One live particle of an emitter, in the emitter's own space. Gravity-mode particles
// move by `direction` and their accelerations; radius-mode ones turn about the emitter.
struct Particle {
    Vec2 position;
    Color4F color, deltaColor;                    // per second
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;        // degrees, clockwise
    float timeToLive = 0;

    // Gravity mode
    Vec2 direction;
    float radialAccel = 0, tangentialAccel = 0;
    // Radius mode
    float angle = 0, degreesPerSecond = 0;        // radians, counter-clockwise
    float radius = 0, deltaRadius = 0;
};

} // namespace engine
