#pragma once
#include <algorithm>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }

    [[nodiscard]] constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // This transform after `parent`: points go through this one first.
    [[nodiscard]] constexpr AffineTransform concat(const AffineTransform& parent) const
    {
        return {a * parent.a + b * parent.c,  a * parent.b + b * parent.d,
                c * parent.a + d * parent.c,  c * parent.b + d * parent.d,
                tx * parent.a + ty * parent.c + parent.tx, tx * parent.b + ty * parent.d + parent.ty};
    }

    [[nodiscard]] constexpr AffineTransform inverse() const
    {
        const float det = a * d - b * c;
        if (det == 0)
            return identity();                     // a collapsed node maps nothing back
        const float k = 1.0f / det;
        return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
    }

    // Bounding box of a transformed rectangle.
    [[nodiscard]] Rect apply(const Rect& r) const
    {
        const Vec2 p[4] = {apply(Vec2{r.minX(), r.minY()}), apply(Vec2{r.maxX(), r.minY()}),
                           apply(Vec2{r.minX(), r.maxY()}), apply(Vec2{r.maxX(), r.maxY()})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const auto& q : p) {
            x0 = std::min(x0, q.x); x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y); y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

} // namespace engine
