#pragma once

#include "engine/math/Vec2.h"

// Where one big card of the reveal ends: its centre and its final scale.
struct AwardCardSpot {
    engine::Vec2 centre;
    float scale = 1;
};
