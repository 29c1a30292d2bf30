#pragma once
#include <algorithm>

#include "engine/math/Rect.h"

namespace engine {

// The overlap of two rectangles; disjoint rectangles give an empty one at the first's corner.
[[nodiscard]] inline Rect intersection(const Rect& a, const Rect& b)
{
    const float x0 = std::max(a.minX(), b.minX());
    const float y0 = std::max(a.minY(), b.minY());
    const float x1 = std::min(a.maxX(), b.maxX());
    const float y1 = std::min(a.maxY(), b.maxY());
    if (x1 <= x0 || y1 <= y0)
        return {std::clamp(x0, a.minX(), a.maxX()), std::clamp(y0, a.minY(), a.maxY()), 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace engine
