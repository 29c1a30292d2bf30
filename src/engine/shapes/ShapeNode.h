#pragma once
#include <vector>

#include "engine/core/Node.h"
#include "engine/math/Color4F.h"
#include "engine/render/BlendMode.h"
#include "engine/render/Vertex.h"

namespace engine {

// Shapes in one colour each: filled and outlined polygons, rectangles, lines and dots,
// kept as triangles in the node's own space and drawn with the node's displayed colour
// and opacity multiplied in. As a clipping stencil, its filled area is the clip.
class ShapeNode : public Node {
public:
    [[nodiscard]] const char* className() const override { return "ShapeNode"; }

    void drawDot(Vec2 centre, float radius, Color4F color);
    void drawSegment(Vec2 from, Vec2 to, float radius, Color4F color);   // 2 radius wide, square ends
    void drawLine(Vec2 from, Vec2 to, Color4F color);                    // 1 unit wide
    void drawRect(Vec2 origin, Vec2 destination, Color4F color);         // outline 1 unit wide
    void drawSolidRect(Vec2 origin, Vec2 destination, Color4F color);
    void drawPoly(const std::vector<Vec2>& points, bool closed, Color4F color);   // outline 1 unit wide
    void drawSolidPoly(const std::vector<Vec2>& points, Color4F color);
    // A simple polygon (convex or not, either winding) filled with `fill` unless it is fully
    // transparent, and outlined `borderWidth` wide, centred on its edges, unless that is 0.
    void drawPolygon(const std::vector<Vec2>& points, Color4F fill, float borderWidth, Color4F border);
    void clear();

    [[nodiscard]] const std::vector<Vertex>& getTriangles() const { return m_triangles; }   // 3 a triangle
    [[nodiscard]] bool isEmpty() const { return m_triangles.empty(); }

    void setBlendMode(BlendMode blend) { m_blend = blend; }
    [[nodiscard]] BlendMode getBlendMode() const { return m_blend; }

    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    void addTriangle(Vec2 a, Vec2 b, Vec2 c, Color4B color);
    void addBand(Vec2 from, Vec2 to, float halfWidth, bool squareEnds, Color4B color);

    std::vector<Vertex> m_triangles;
    std::vector<Vertex> m_scratch;                // world-space copy, reused every frame
    BlendMode m_blend = BlendMode::Premultiplied;
};

} // namespace engine
