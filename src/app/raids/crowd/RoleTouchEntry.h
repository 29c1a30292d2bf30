#pragma once

#include "data/Json.h"
#include "engine/math/Vec2.h"

// Where an avatar answers a touch: its centre in the raid screen's space, the
// scale that sets the touch radius, and the player it shows (null: none).
struct RoleTouchEntry {
    engine::Vec2 pos;
    float scale = 1;
    Json userData;
};
