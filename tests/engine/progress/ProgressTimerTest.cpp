/*
 * Computes which part of a picture a progress display shows, then checks that the timer draws that
 * part and that actions move its percent over time. ProgressShape is tested as plain geometry,
 * with bars as fractions of the picture and radial shapes as triangle fans. The timer tests record
 * a frame with DrawRecorder and look at vertices, colours and programs, while the action tests
 * advance a harness clock. NaN and out-of-range percents run through all three levels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "harness/EngineHarness.h"
#include "engine/progress/ProgressFromTo.h"
#include "engine/progress/ProgressShape.h"
#include "engine/progress/ProgressTimer.h"
#include "engine/progress/ProgressTo.h"
#include "engine/sprites/DrawRecorder.h"

using namespace engine;

namespace {

// NaN compares false with every number, so an ordinary range check can let it through; the tests
// feed it in on purpose.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Adds up half the cross product of two edges per triangle. The absolute value makes winding
// irrelevant, so clockwise and reversed fans compare alike. Overlapping triangles would be counted
// twice, which the area checks would notice.
float area(const std::vector<ProgressShape::Triangle>& fan)
{
    float sum = 0;
    for (const auto& t : fan)
        sum += std::abs((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[1].y - t[0].y) * (t[2].x - t[0].x)) / 2;
    return sum;
}

// Builds a bar timer whose anchor is its lower-left corner, so that the node's position is also
// the position of the bar's left and bottom edges.
std::shared_ptr<ProgressTimer> barOf(float width, float height)
{
    // A 200 x 20 texture whose picture is the top-left 100 x 10.
    auto sprite = Sprite::createWithTexture(std::make_shared<Texture>(200, 20, true), {0, 0, width, height});
    auto timer = ProgressTimer::create(sprite);
    timer->setType(ProgressTimer::Type::Bar);
    timer->setAnchorPoint({0, 0});
    return timer;
}

} // namespace

TEST(ProgressShape, BarsGrowFromTheirMidpointAlongTheirChangeRate)
{
    struct Case {
        const char* name;
        float percent;
        Vec2 midpoint, rate;
        Rect expected;
    };
    // The expected rectangles follow one rule per axis: size = 1 - rate * (1 - percent / 100), and
    // origin = midpoint * (1 - size). At 40 percent from the middle the width is 0.4 and the
    // origin 0.5 * 0.6 = 0.3. A rate of 0 leaves that axis full, and a rate of 0.5 at 0 percent
    // still shows half.
    const Case cases[] = {
        {"from the left (the hp bar)", 40, {0, 0}, {1, 0}, {0, 0, 0.4f, 1}},
        {"from the right", 40, {1, 0}, {1, 0}, {0.6f, 0, 0.4f, 1}},
        {"from the middle", 40, {0.5f, 0.5f}, {1, 0}, {0.3f, 0, 0.4f, 1}},
        {"from the bottom", 25, {0, 0}, {0, 1}, {0, 0, 1, 0.25f}},
        {"both ways from the top right", 50, {1, 1}, {1, 1}, {0.5f, 0.5f, 0.5f, 0.5f}},
        {"half a rate moves half as much", 0, {0, 0}, {0.5f, 0}, {0, 0, 0.5f, 1}},
        {"full", 100, {0, 0}, {1, 0}, {0, 0, 1, 1}},
        {"above 100 is full", 250, {0, 0}, {1, 0}, {0, 0, 1, 1}},
        {"below 0 is empty", -5, {0, 0}, {1, 0}, {0, 0, 0, 1}},
        {"NaN is empty", kNaN, {0, 0}, {1, 0}, {0, 0, 0, 1}},
        {"a NaN midpoint counts as 0", 40, {kNaN, 0}, {1, 0}, {0, 0, 0.4f, 1}},
    };
    for (const auto& c : cases) {
        const Rect r = ProgressShape::barFraction(c.percent, c.midpoint, c.rate);
        EXPECT_NEAR(r.minX(), c.expected.minX(), 1e-5) << c.name;
        EXPECT_NEAR(r.minY(), c.expected.minY(), 1e-5) << c.name;
        EXPECT_NEAR(r.size.width, c.expected.size.width, 1e-5) << c.name;
        EXPECT_NEAR(r.size.height, c.expected.size.height, 1e-5) << c.name;
    }
}

TEST(ProgressShape, RadialSweepsClockwiseFromTwelveOClock)
{
    const Size square{100, 100};
    struct Case {
        const char* name;
        float percent;
        Vec2 midpoint;
        bool reverse;
        float areaFraction;
        float minX, maxX;        // bounds of what is shown
    };
    // Percent measures the angle, not the area. From the centre of a square an eighth of a turn
    // covers an eighth of the area, but from the lower-left corner the same 45 degrees reach the
    // opposite corner and cover half, and 90 degrees cover everything.
    const Case cases[] = {
        {"an eighth: up to the top-right corner", 12.5f, {0.5f, 0.5f}, false, 0.125f, 50, 100},
        {"a quarter", 25, {0.5f, 0.5f}, false, 0.25f, 50, 100},
        {"three eighths", 37.5f, {0.5f, 0.5f}, false, 0.375f, 50, 100},
        {"a half", 50, {0.5f, 0.5f}, false, 0.5f, 50, 100},
        {"a quarter, counter-clockwise", 25, {0.5f, 0.5f}, true, 0.25f, 0, 50},
        {"all", 100, {0.5f, 0.5f}, false, 1, 0, 100},
        {"nothing", 0, {0.5f, 0.5f}, false, 0, 0, 0},
        {"NaN shows nothing", kNaN, {0.5f, 0.5f}, false, 0, 0, 0},
        {"from the lower-left corner, 45 degrees is half", 12.5f, {0, 0}, false, 0.5f, 0, 100},
        {"from the lower-left corner, a quarter is all", 25, {0, 0}, false, 1, 0, 100},
    };
    for (const auto& c : cases) {
        const auto fan = ProgressShape::radial(c.percent, c.midpoint, square, c.reverse);
        EXPECT_NEAR(area(fan), c.areaFraction * 100 * 100, 1e-1) << c.name;
        if (c.areaFraction == 0) {
            // An empty result must be an empty fan, not a fan of flat triangles. It has no bounds
            // either, so the rest of the loop is skipped.
            EXPECT_TRUE(fan.empty()) << c.name;
            continue;
        }
        // Start values far outside the 100 by 100 square, so the first point replaces both.
        float lo = 1e9f, hi = -1e9f;
        for (const auto& t : fan)
            for (Vec2 p : t) {
                lo = std::min(lo, p.x);
                hi = std::max(hi, p.x);
                EXPECT_TRUE(p.y >= -1e-3f && p.y <= 100.001f) << c.name;
            }
        EXPECT_NEAR(lo, c.minX, 1e-3) << c.name;
        EXPECT_NEAR(hi, c.maxX, 1e-3) << c.name;
    }
}

TEST(ProgressTimer, PercentIsClampedAndNaNSafe)
{
    auto timer = barOf(100, 10);
    // The first element spells out the pair type, and the other braces are converted to it.
    // Infinity is clamped like any large number, while NaN becomes 0.
    for (const auto& [given, kept] : {std::pair{50.f, 50.f}, {-1.f, 0.f}, {101.f, 100.f}, {kNaN, 0.f},
                                      {std::numeric_limits<float>::infinity(), 100.f}}) {
        timer->setPercentage(given);
        EXPECT_EQ(timer->getPercentage(), kept) << given;
    }
}

TEST(ProgressTimer, BarShowsThePictureUpToThePercentWithMatchingTexels)
{
    auto timer = barOf(100, 10);
    timer->setMidpoint({0, 0});
    timer->setBarChangeRate({1, 0});
    timer->setPercentage(40);
    timer->setPosition(10, 20);
    DrawRecorder renderer;
    renderer.drawFrame(*timer);
    const auto vertices = renderer.vertices();
    // One quad drawn as two triangles.
    ASSERT_EQ(vertices.size(), 6u);
    float maxX = 0, maxU = 0;
    for (const Vertex& v : vertices) {
        maxX = std::max(maxX, v.position.x);
        maxU = std::max(maxU, v.uv.x);
        EXPECT_GE(v.position.x, 10);
    }
    EXPECT_NEAR(maxX, 10 + 40, 1e-3);
    // The texture coordinate must be cut along with the position; if only the position shrank, the
    // whole picture would be squeezed into the bar. Here 0.4 * 100 / 200 gives 0.2.
    EXPECT_NEAR(maxU, 0.4f * 100 / 200, 1e-5) << "40 % of the picture's 100 of 200 texels";

    // At 0 percent nothing is submitted at all. The list is empty although the frame before had a
    // draw, so the recorder keeps just the latest frame.
    timer->setPercentage(0);
    renderer.drawFrame(*timer);
    EXPECT_TRUE(renderer.draws().empty());
}

TEST(ProgressTimer, ColourOpacityAndGreyComeFromTheTimer)
{
    auto timer = barOf(100, 10);
    timer->setPercentage(100);
    // Set on the timer and not on its sprite; the vertex colour must still carry them, with red
    // left at 255 rather than multiplied by the opacity.
    timer->setOpacity(51);
    timer->setColor({255, 0, 0});
    DrawRecorder renderer;
    renderer.drawFrame(*timer);
    ASSERT_EQ(renderer.draws().size(), 1u);
    EXPECT_EQ(renderer.draws()[0].command.program, Program::TextureColor);
    EXPECT_EQ(renderer.draws()[0].vertices[0].color, (Color4B{255, 0, 0, 51}));

    // The timer is still tinted and translucent, so grey takes precedence over the TextureColor
    // program.
    timer->setGrey(true);
    renderer.drawFrame(*timer);
    EXPECT_EQ(renderer.draws()[0].command.program, Program::Grey);
}

TEST(ProgressActions, RunThePercentOverTheirDurationAndEndExactly)
{
    EngineHarness harness;
    auto scene = harness.runEmptyScene();
    auto timer = barOf(100, 10);
    scene->addChild(timer);
    timer->setPercentage(100);
    timer->runAction(ProgressTo::create(0.3f, 40));
    harness.advance(0.15);
    // Halfway from 100 to 40. The tolerance of 1 allows for the clock moving in frame steps; after
    // the end the value has to match the target.
    EXPECT_NEAR(timer->getPercentage(), 70, 1);
    harness.advance(0.5);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 40);

    timer->runAction(ProgressTo::create(0.2f, kNaN));
    harness.advance(0.3);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 0) << "a NaN target empties the bar";

    // The target of 120 is clamped before the run, not during it: halfway gives 60, where an
    // unclamped target would give 70.
    auto fromTo = ProgressFromTo::create(1, 20, 120);
    timer->runAction(fromTo);
    harness.advance(0.5);
    EXPECT_NEAR(timer->getPercentage(), 60, 1) << "from 20 to the clamped 100";
    harness.advance(1);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 100);
    // Runs from the clamped 100 back to 20, and 1.1 seconds outlast its duration of one second.
    timer->runAction(fromTo->reverse());
    harness.advance(1.1);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 20);

    auto plain = Node::create<Node>();
    scene->addChild(plain);
    plain->runAction(ProgressTo::create(0.1f, 50));
    harness.advance(0.2);                         // on any other node it does nothing
    EXPECT_TRUE(harness.errors().empty());
}
