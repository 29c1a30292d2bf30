#pragma once
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

// One frame of a texture atlas as its description file states it.
struct SpriteFrameRecord {
    std::string name;
    // In texture pixels, origin at the image's top-left corner, y down. The size
    // is the frame's upright size: a rotated frame covers rect.size.height pixels
    // across and rect.size.width down in the texture (turned 90° clockwise).
    Rect rect;
    bool rotated = false;
    Vec2 offset;                 // centre of the trimmed frame from the original's centre, y up
    Size originalSize;           // size before trimming
    bool operator==(const SpriteFrameRecord&) const = default;
};

} // namespace engine
