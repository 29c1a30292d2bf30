#pragma once
#include "engine/math/Size.h"

namespace engine {

// What one frame is drawn into: the visible design area, in design units.
struct FrameInfo {
    Size designSize;          // 750 x visible height
    Size pixelSize;           // the drawable's size in pixels
};

} // namespace engine
