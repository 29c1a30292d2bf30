/*
 * Stores a rectangle as origin and size and derives its edges, centre, hit test, overlap test and
 * union from them. The far edges are origin plus size, so the tests expect a width and height that
 * are not negative.
 */
#pragma once
#include <algorithm>

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

// An axis-aligned rectangle: origin at its lower-left corner.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

    [[nodiscard]] constexpr float minX() const { return origin.x; }
    [[nodiscard]] constexpr float minY() const { return origin.y; }
    [[nodiscard]] constexpr float maxX() const { return origin.x + size.width; }
    [[nodiscard]] constexpr float maxY() const { return origin.y + size.height; }
    [[nodiscard]] constexpr float midX() const { return origin.x + size.width / 2; }
    [[nodiscard]] constexpr float midY() const { return origin.y + size.height / 2; }

    // Edges count as inside, so a tap on a button's border still hits it.
    [[nodiscard]] constexpr bool containsPoint(Vec2 p) const
    {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    [[nodiscard]] constexpr bool intersectsRect(const Rect& r) const
    {
        // Rectangles that only touch also count: 0..10 and 10..20 intersect, though intersection()
        // in RectOps.h returns an empty one for them.
        return !(maxX() < r.minX() || r.maxX() < minX() || maxY() < r.minY() || r.maxY() < minY());
    }
    [[nodiscard]] Rect unionWith(const Rect& r) const
    {
        // An empty rectangle still adds its origin: (0, 0, 0, 0) with (5, 5, 10, 10) gives (0, 0,
        // 15, 15).
        const float x0 = std::min(minX(), r.minX());
        const float y0 = std::min(minY(), r.minY());
        const float x1 = std::max(maxX(), r.maxX());
        const float y1 = std::max(maxY(), r.maxY());
        return {x0, y0, x1 - x0, y1 - y0};
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine
