/*
 * Draws shapes with ShapeNode and measures the resulting triangles instead of comparing single
 * vertices, so the checks don't depend on how a shape is cut up. Two measures complement each
 * other: the summed area reveals gaps and overlaps, and the point test shows that the area lies in
 * the right place. The last test sends a node through a DrawRecorder frame to see position, colour
 * and opacity as drawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/shapes/ShapeNode.h"
#include "engine/sprites/DrawRecorder.h"

using namespace engine;

namespace {

// Signed areas of the triangles, summed: a fill covers its polygon once, counter-clockwise.
float coveredArea(const std::vector<Vertex>& v, bool absolute)
{
    float area = 0;
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        const Vec2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
        // Half the cross product is positive for a counter-clockwise triangle: (0,0), (10,0),
        // (0,10) gives 50, and with the last two swapped -50.
        const float t = ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
        area += absolute ? std::abs(t) : t;
    }
    return area;
}

// Whether p lies in at least one triangle, edges included; an empty list contains nothing.
bool inside(const std::vector<Vertex>& triangles, Vec2 p)
{
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec2 a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
        const auto side = [](Vec2 o, Vec2 q, Vec2 r) { return (q.x - o.x) * (r.y - o.y) - (q.y - o.y) * (r.x - o.x); };
        const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        // A point inside is on the same side of all three edges. Accepting either sign makes the
        // winding irrelevant.
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0))
            return true;
    }
    return false;
}

} // namespace

TEST(ShapeNode, FilledPolygonsCoverExactlyTheirAreaWhateverTheirWindingOrShape)
{
    const float r = 72;
    std::vector<Vec2> pentagon;   // corners at 72, 144, 216, 288 and 360 degrees
    for (int i = 1; i <= 5; ++i) {
        const float a = static_cast<float>(i) * 72 * std::numbers::pi_v<float> / 180;
        pentagon.push_back({r * std::cos(a), r * std::sin(a)});
    }
    // Five triangles around the centre, each r * r * sin(72°) / 2, about 12326 in all.
    const float pentagonArea = 2.5f * r * r * std::sin(72 * std::numbers::pi_v<float> / 180);
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        float area;
        Vec2 in, out;
    };
    // The L is 30 * 10 + 10 * 20 = 500. The arrow is a triangle of 200 less a notch of 50, and its
    // outer point (10, 2) lies in that notch.
    const Case cases[] = {
        {"pentagon", pentagon, pentagonArea, {0, 0}, {80, 0}},
        {"pentagon, clockwise", {pentagon.rbegin(), pentagon.rend()}, pentagonArea, {0, 0}, {80, 0}},
        {"L shape", {{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 30}, {0, 30}}, 500, {5, 25}, {20, 20}},
        {"arrow", {{0, 0}, {10, 5}, {20, 0}, {10, 20}}, 150, {10, 10}, {10, 2}},
    };
    for (const auto& c : cases) {
        auto shape = Node::create<ShapeNode>();
        shape->drawSolidPoly(c.points, {1, 0, 0, 1});
        const auto& t = shape->getTriangles();
        EXPECT_NEAR(coveredArea(t, true), c.area, c.area * 1e-4) << c.name << ": no overlap, no gap";
        // A clockwise triangle would count negative here, so this sum matches the absolute one
        // only if the triangles all turn the same way.
        EXPECT_NEAR(coveredArea(t, false), c.area, c.area * 1e-4) << c.name << ": counter-clockwise";
        EXPECT_TRUE(inside(t, c.in)) << c.name;
        EXPECT_FALSE(inside(t, c.out)) << c.name << ": a concave notch stays empty";
    }
}

TEST(ShapeNode, OutlinesLinesAndDotsCoverTheirStrokes)
{
    struct Case {
        const char* name;
        std::function<void(ShapeNode&)> draw;
        float area;
        Vec2 in, out;
    };
    // Rect and border strokes reach half their width past each corner: 2 * (101 + 51) = 304 = 4 *
    // 76. The plain line has no such ends. The segment's 2 is a radius with square ends, so it
    // covers 14 x 4, and (11.5, 1.5) would miss a round end. The transparent polygon fill must add
    // no triangles, or (5, 5) would be covered.
    const Case cases[] = {
        {"outlined rect", [](ShapeNode& d) { d.drawRect({0, 0}, {100, 50}, {1, 1, 1, 1}); }, 4 * 1.0f * 76, {50, 0.2f},
         {50, 25}},
        {"polygon with border", [](ShapeNode& d) { d.drawPolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {1, 0, 0, 0}, 2, {1, 1, 1, 1}); },
         4 * 2.0f * 12, {0, 5}, {5, 5}},
        {"line", [](ShapeNode& d) { d.drawLine({0, 0}, {10, 0}, {1, 1, 1, 1}); }, 10, {5, 0.4f}, {5, 0.6f}},
        {"segment", [](ShapeNode& d) { d.drawSegment({0, 0}, {10, 0}, 2, {1, 1, 1, 1}); }, 14 * 4, {11.5f, 1.5f}, {5, 2.5f}},
        {"dot", [](ShapeNode& d) { d.drawDot({5, 5}, 3, {1, 1, 1, 1}); }, std::numbers::pi_v<float> * 9, {7.5f, 5},
         {7.5f, 7.5f}},
    };
    for (const auto& c : cases) {
        auto shape = Node::create<ShapeNode>();
        c.draw(*shape);
        // Corners of outlines overlap a little; the summed area is the strokes' own.
        EXPECT_NEAR(coveredArea(shape->getTriangles(), true), c.area, c.area * 0.02f) << c.name;
        EXPECT_TRUE(inside(shape->getTriangles(), c.in)) << c.name;
        EXPECT_FALSE(inside(shape->getTriangles(), c.out)) << c.name;
    }
}

TEST(ShapeNode, DrawsInWorldSpaceWithItsDisplayedColourAndOpacity)
{
    auto parent = Node::create<Node>();
    parent->setPosition(100, 200);
    parent->setOpacity(128);
    // Without cascading, the parent's 128 would not reach the shape.
    parent->setCascadeOpacityEnabled(true);
    auto shape = Node::create<ShapeNode>();
    shape->setColor({255, 0, 255});
    shape->drawSolidRect({0, 0}, {10, 10}, {1, 1, 0, 1});
    parent->addChild(shape);
    DrawRecorder renderer;
    renderer.drawFrame(*parent);
    const auto vertices = renderer.vertices();
    ASSERT_EQ(vertices.size(), 6u);
    EXPECT_EQ(renderer.draws()[0].command.program, Program::Color);
    EXPECT_TRUE(inside(vertices, {105, 205}));
    // Node colour and drawing colour multiply per channel: (255, 0, 255) times (1, 1, 0) leaves
    // only red. The alpha is the parent's opacity.
    EXPECT_EQ(vertices[0].color, (Color4B{255, 0, 0, 128}));

    shape->clear();
    renderer.drawFrame(*parent);
    EXPECT_TRUE(renderer.draws().empty());
}
