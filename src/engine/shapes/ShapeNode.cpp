/*
 * Turns dots, lines and polygons into coloured triangles when they are added, and keeps them in
 * local units until clear. Lines and outlines become thin rectangles, and filled polygons are cut
 * up by ear clipping. Drawing writes transformed, tinted copies to a scratch buffer, so the stored
 * triangles stay unchanged from frame to frame.
 */
#include "engine/shapes/ShapeNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Renderer.h"

namespace engine {

namespace {
constexpr int kDotSegments = 32;

Color4B toBytes(Color4F c)
{
    // Clamping first makes out-of-range channels saturate: 1.2 gives 255, while 0.5 gives 127.5,
    // rounded to 128.
    const auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

float cross(Vec2 o, Vec2 a, Vec2 b)
{
    // Twice the signed area of o, a, b: positive for a left turn. (0,0), (1,0), (0,1) gives 1.
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c)
{
    // Needs a, b, c counter-clockwise. Points on an edge count as inside, so a corner touching a
    // candidate ear blocks it.
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Ear clipping of a simple polygon; indices of counter-clockwise triangles.
std::vector<size_t> triangulate(const std::vector<Vec2>& points)
{
    // Indices of the corners not yet cut off, in walking order.
    std::vector<size_t> ring(points.size());
    for (size_t i = 0; i < ring.size(); ++i)
        ring[i] = i;
    // Sums to twice the signed area. A negative sum means clockwise points, and reversing the ring
    // lets the ear test treat left turns as convex.
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i)
        area += cross({0, 0}, points[i], points[(i + 1) % points.size()]);
    if (area < 0)
        std::reverse(ring.begin(), ring.end());

    std::vector<size_t> triangles;
    while (ring.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < ring.size() && !clipped; ++i) {
            const size_t prev = ring[(i + ring.size() - 1) % ring.size()], cur = ring[i],
                         next = ring[(i + 1) % ring.size()];
            if (cross(points[prev], points[cur], points[next]) <= 0)
                continue;                             // a reflex or flat corner is no ear
            bool empty = true;
            for (size_t other : ring)
                if (other != prev && other != cur && other != next &&
                    insideTriangle(points[other], points[prev], points[cur], points[next])) {
                    empty = false;
                    break;
                }
            if (!empty)
                continue;
            // Cutting off the tip shortens the ring by one. Each pass removes a corner or leaves
            // the loop, so it ends.
            triangles.insert(triangles.end(), {prev, cur, next});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped)
            break;                                    // not simple, or flat corners only: fan the rest
    }
    // Three remaining corners make the last triangle; fewer than three make none. Five corners
    // thus give two ears and one final triangle.
    for (size_t i = 1; i + 1 < ring.size(); ++i)
        triangles.insert(triangles.end(), {ring[0], ring[i], ring[i + 1]});
    return triangles;
}
} // namespace

void ShapeNode::addTriangle(Vec2 a, Vec2 b, Vec2 c, Color4B color)
{
    m_triangles.push_back({a, {}, color});
    m_triangles.push_back({b, {}, color});
    m_triangles.push_back({c, {}, color});
}

void ShapeNode::addBand(Vec2 from, Vec2 to, float halfWidth, bool squareEnds, Color4B color)
{
    const Vec2 d = to - from;
    const float length = d.length();
    // A band without length has no direction, and normalising it would divide by zero.
    if (length <= 0 || halfWidth <= 0)
        return;
    // Both vectors have length halfWidth, across being along turned a quarter left. From (0,0) to
    // (10,0) with halfWidth 0.5, square ends stretch the band to x -0.5..10.5 and y -0.5..0.5.
    const Vec2 along = d / length * halfWidth;
    const Vec2 across{-along.y, along.x};
    if (squareEnds) {
        from -= along;
        to += along;
    }
    const Vec2 a = from - across, b = to - across, c = to + across, e = from + across;
    addTriangle(a, b, c, color);
    addTriangle(a, c, e, color);
}

void ShapeNode::drawDot(Vec2 centre, float radius, Color4F color)
{
    if (radius <= 0)
        return;
    const Color4B c = toBytes(color);
    Vec2 previous = centre + Vec2{radius, 0};
    // The fan starts at angle 0 and its last step comes back round to it, closing the circle with
    // 32 triangles of 11.25 degrees each.
    for (int i = 1; i <= kDotSegments; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kDotSegments;
        const Vec2 point = centre + Vec2{radius * std::cos(angle), radius * std::sin(angle)};
        addTriangle(centre, previous, point, c);
        previous = point;
    }
}

void ShapeNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4F color)
{
    addBand(from, to, radius, true, toBytes(color));
}

void ShapeNode::drawLine(Vec2 from, Vec2 to, Color4F color)
{
    // Half a unit to each side makes the line one unit wide, with ends cut at the given points.
    addBand(from, to, 0.5f, false, toBytes(color));
}

void ShapeNode::drawRect(Vec2 origin, Vec2 destination, Color4F color)
{
    drawPoly({origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}, true, color);
}

void ShapeNode::drawSolidRect(Vec2 origin, Vec2 destination, Color4F color)
{
    drawSolidPoly({origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}, color);
}

void ShapeNode::drawPoly(const std::vector<Vec2>& points, bool closed, Color4F color)
{
    const Color4B c = toBytes(color);
    // Four points make four edges closed and three open. The empty case is separate because size()
    // - 1 would wrap round.
    const size_t edges = closed ? points.size() : (points.empty() ? 0 : points.size() - 1);
    // A single point makes no edge. Square ends overlap at the joints, which fills the notch at
    // right-angled corners.
    for (size_t i = 0; i < edges && points.size() > 1; ++i)
        addBand(points[i], points[(i + 1) % points.size()], 0.5f, true, c);
}

void ShapeNode::drawSolidPoly(const std::vector<Vec2>& points, Color4F color)
{
    drawPolygon(points, color, 0, {});
}

void ShapeNode::drawPolygon(const std::vector<Vec2>& points, Color4F fill, float borderWidth, Color4F border)
{
    if (points.size() >= 3 && fill.a > 0) {
        const Color4B c = toBytes(fill);
        const auto indices = triangulate(points);
        for (size_t i = 0; i + 2 < indices.size(); i += 3)
            addTriangle(points[indices[i]], points[indices[i + 1]], points[indices[i + 2]], c);
    }
    // Added after the fill, so it comes later in the triangle list. The border is centred on the
    // outline: a width of 4 reaches 2 units to either side.
    if (borderWidth > 0 && border.a > 0) {
        const Color4B c = toBytes(border);
        for (size_t i = 0; i < points.size() && points.size() > 1; ++i)
            addBand(points[i], points[(i + 1) % points.size()], borderWidth / 2, true, c);
    }
}

void ShapeNode::clear()
{
    m_triangles.clear();
}

void ShapeNode::draw(Renderer& renderer, const AffineTransform& world)
{
    if (m_triangles.empty())
        return;
    const Color3B tint = getDisplayedColor();
    const unsigned opacity = getDisplayedOpacity();
    // An untinted, opaque node skips the per-vertex multiplication.
    const bool plain = tint == Color3B::white() && opacity == 255;
    m_scratch.resize(m_triangles.size());
    for (size_t i = 0; i < m_triangles.size(); ++i) {
        const Vertex& v = m_triangles[i];
        Color4B c = v.color;
        // Integer division rounds down: a channel of 200 under a tint of 128 becomes 100.
        if (!plain)
            c = {static_cast<uint8_t>(c.r * tint.r / 255), static_cast<uint8_t>(c.g * tint.g / 255),
                 static_cast<uint8_t>(c.b * tint.b / 255), static_cast<uint8_t>(c.a * opacity / 255)};
        m_scratch[i] = {world.apply(v.position), {}, c};
    }
    renderer.drawTriangles(DrawState::color(m_blend), m_scratch);
}

} // namespace engine
