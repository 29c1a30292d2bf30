#pragma once
#include <array>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

// The maths of progress fills, apart from any node: which part of a picture a bar or a
// radial sweep shows at a percentage.
class ProgressShape {
public:
    using Triangle = std::array<Vec2, 3>;

    // 0..100; NaN counts as 0.
    [[nodiscard]] static float clampPercent(float percent);

    // The shown part of a bar, as a fraction of the picture (0..1, origin at the lower
    // left). Along an axis with change rate 1 the bar grows from the midpoint's side
    // (midpoint 0: from the low edge, 1: from the high edge, 0.5: from the middle); with
    // rate 0 it always spans the whole axis.
    [[nodiscard]] static Rect barFraction(float percent, Vec2 midpoint, Vec2 rate);

    // A sweep clockwise (counter-clockwise when reversed) from twelve o'clock about the
    // midpoint (a fraction of `size`), as a fan of triangles in the picture's space
    // (origin at the lower left). Empty at 0; the whole rectangle at 100.
    [[nodiscard]] static std::vector<Triangle> radial(float percent, Vec2 midpoint, Size size, bool reverse = false);

    // A convex polygon cut to a rectangle (empty when they do not overlap).
    [[nodiscard]] static std::vector<Vec2> clipToRect(const std::vector<Vec2>& polygon, const Rect& rect);
};

} // namespace engine
