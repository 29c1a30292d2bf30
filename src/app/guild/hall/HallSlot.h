#pragma once

#include "engine/math/Vec2.h"

#include <memory>

class HallFigure;

// One of the eighteen standing places of the guild hall's floor: where a
// figure's feet go, its scale and draw order there, and the figure marked on
// it. `id` is the build order, which stays when the list is shuffled.
struct HallSlot {
    int id = 0;
    engine::Vec2 p;
    float scale = 1;
    int z = 0;
    std::weak_ptr<HallFigure> role;

    [[nodiscard]] bool isFree() const { return role.expired(); }
};
