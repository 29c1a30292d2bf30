#pragma once

#include "engine/math/Vec2.h"

// What a page view reports with a drag move: where the touch started and where
// it is now, in screen coordinates.
struct PageDragInfo {
    engine::Vec2 startPos;
    engine::Vec2 endPos;
};
