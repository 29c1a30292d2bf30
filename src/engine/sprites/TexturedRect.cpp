/*
 * Maps points of a rectangle to texture coordinates by blending its four corner values, and builds
 * new rectangles by sampling that mapping at their corners.
 */
#include "engine/sprites/TexturedRect.h"

#include "engine/math/RectOps.h"

namespace engine {

Vec2 TexturedRect::uvAt(Vec2 local) const
{
    // With a left edge at 10 and a width of 20, x = 15 gives s = 0.25. An empty side gives 0
    // instead of a division by zero.
    const float s = rect.size.width > 0 ? (local.x - rect.minX()) / rect.size.width : 0;
    const float t = rect.size.height > 0 ? (local.y - rect.minY()) / rect.size.height : 0;
    const Vec2 bottom = uv[0] + (uv[1] - uv[0]) * s;
    const Vec2 top = uv[2] + (uv[3] - uv[2]) * s;
    return bottom + (top - bottom) * t;
}

std::optional<TexturedRect> TexturedRect::cropped(const Rect& area) const
{
    const Rect part = intersection(rect, area);
    if (part.size.width <= 0 || part.size.height <= 0)
        return std::nullopt;
    return TexturedRect{part,
                        {uvAt({part.minX(), part.minY()}), uvAt({part.maxX(), part.minY()}),
                         uvAt({part.minX(), part.maxY()}), uvAt({part.maxX(), part.maxY()})}};
}

TexturedRect TexturedRect::placed(const Rect& area, const Rect& target) const
{
    // The area is not clipped: corners outside the rectangle get extrapolated coordinates.
    return {target,
            {uvAt({area.minX(), area.minY()}), uvAt({area.maxX(), area.minY()}), uvAt({area.minX(), area.maxY()}),
             uvAt({area.maxX(), area.maxY()})}};
}

} // namespace engine
