/*
 * Works out which part of a picture a progress fill covers, as plain geometry without shared
 * state. A bar becomes one rectangle in fractions of the picture; a radial sweep becomes a fan of
 * triangles around a centre, built by walking the picture's rim clockwise. Clipping is a separate
 * step, so a caller can cut either shape to a smaller rectangle.
 */
#include "engine/progress/ProgressShape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

namespace {
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// Clockwise angle from "up" of the direction from `centre` to `p`, in [0, 2 pi).
float clockwiseAngle(Vec2 centre, Vec2 p)
{
    // Passing x before y measures from the y axis: a point straight to the right gives a quarter
    // turn, one straight to the left minus a quarter, which the next line turns into three
    // quarters.
    const float a = std::atan2(p.x - centre.x, p.y - centre.y);
    return a < 0 ? a + kTurn : a;
}

// Where the ray from `centre` (inside the box) at clockwise angle `angle` leaves it.
Vec2 exitPoint(Vec2 centre, float angle, Size size)
{
    const Vec2 d{std::sin(angle), std::cos(angle)};
    const float inf = std::numeric_limits<float>::infinity();
    // A direction component near zero does not reach its pair of sides, so its distance is
    // infinite and the other axis decides; in a unit vector both cannot be near zero.
    const float tx = d.x > 1e-6f ? (size.width - centre.x) / d.x : d.x < -1e-6f ? -centre.x / d.x : inf;
    const float ty = d.y > 1e-6f ? (size.height - centre.y) / d.y : d.y < -1e-6f ? -centre.y / d.y : inf;
    const float t = std::min(tx, ty);
    return {std::clamp(centre.x + d.x * t, 0.0f, size.width), std::clamp(centre.y + d.y * t, 0.0f, size.height)};
}
} // namespace

float ProgressShape::clampPercent(float percent)
{
    return std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f);
}

Rect ProgressShape::barFraction(float percent, Vec2 midpoint, Vec2 rate)
{
    const float alpha = clampPercent(percent) / 100;
    const auto span = [alpha](float mid, float r, float& low, float& length) {
        r = std::isnan(r) ? 0 : std::clamp(r, 0.0f, 1.0f);
        mid = std::isnan(mid) ? 0 : std::clamp(mid, 0.0f, 1.0f);
        // With alpha 0.25, rate 1 and midpoint 0.5 the length is 0.25 and starts at 0.375, which
        // leaves equal gaps on both sides.
        length = 1 - (1 - alpha) * r;
        low = mid * (1 - length);
    };
    float x = 0, w = 0, y = 0, h = 0;
    span(midpoint.x, rate.x, x, w);
    span(midpoint.y, rate.y, y, h);
    return {x, y, w, h};
}

std::vector<ProgressShape::Triangle> ProgressShape::radial(float percent, Vec2 midpoint, Size size, bool reverse)
{
    std::vector<Triangle> fan;
    const float alpha = clampPercent(percent) / 100;
    if (alpha <= 0 || size.width <= 0 || size.height <= 0)
        return fan;
    const auto unit = [](float v) { return std::isnan(v) ? 0.5f : std::clamp(v, 0.0f, 1.0f); };
    Vec2 centre{unit(midpoint.x) * size.width, unit(midpoint.y) * size.height};
    if (reverse)                                  // sweep the mirror image, then mirror back
        centre.x = size.width - centre.x;

    const float end = alpha * kTurn;
    std::vector<Vec2> rim{{centre.x, size.height}};
    std::array<Vec2, 4> corners{Vec2{size.width, size.height}, Vec2{size.width, 0}, Vec2{0, 0}, Vec2{0, size.height}};
    // The order depends on the centre: when it lies on the left edge, the top-left corner is at
    // angle 0 and comes first instead of last.
    std::stable_sort(corners.begin(), corners.end(),
                     [&](Vec2 a, Vec2 b) { return clockwiseAngle(centre, a) < clockwiseAngle(centre, b); });
    // At 25 percent of a 100 by 100 picture about its middle, the rim is (50, 100), (100, 100),
    // (100, 50), which makes two triangles.
    for (const Vec2& corner : corners)
        if (clockwiseAngle(centre, corner) < end)
            rim.push_back(corner);
    // A full turn closes on the exact start point, free of rounding from sine and cosine.
    rim.push_back(alpha >= 1 ? Vec2{centre.x, size.height} : exitPoint(centre, end, size));

    for (size_t i = 0; i + 1 < rim.size(); ++i)
        fan.push_back({centre, rim[i], rim[i + 1]});
    if (reverse)
        for (Triangle& t : fan)
            for (Vec2& p : t)
                p.x = size.width - p.x;
    return fan;
}

std::vector<Vec2> ProgressShape::clipToRect(const std::vector<Vec2>& polygon, const Rect& rect)
{
    // One pass per edge of the rectangle (Sutherland-Hodgman).
    struct Edge {
        int axis;      // 0: x, 1: y
        float bound;
        bool keepAbove;
    };
    const Edge edges[] = {{0, rect.minX(), true}, {0, rect.maxX(), false}, {1, rect.minY(), true},
                          {1, rect.maxY(), false}};
    std::vector<Vec2> points = polygon;
    for (const Edge& e : edges) {
        if (points.empty())
            break;
        const auto coord = [&e](Vec2 p) { return e.axis == 0 ? p.x : p.y; };
        const auto inside = [&](Vec2 p) { return e.keepAbove ? coord(p) >= e.bound : coord(p) <= e.bound; };
        std::vector<Vec2> kept;
        for (size_t i = 0; i < points.size(); ++i) {
            const Vec2 a = points[i], b = points[(i + 1) % points.size()];
            if (inside(a))
                kept.push_back(a);
            if (inside(a) != inside(b)) {
                // The two ends lie on different sides of the bound, so the divisor is not zero;
                // from x = -10 to x = 30 with bound 0, t is 0.25.
                const float t = (e.bound - coord(a)) / (coord(b) - coord(a));
                kept.push_back(a + (b - a) * t);
            }
        }
        points = std::move(kept);
    }
    return points;
}

} // namespace engine
