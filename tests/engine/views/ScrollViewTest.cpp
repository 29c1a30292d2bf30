/*
 * Drives a scroll view with simulated touches and stepped frames and checks the container offset
 * that results. The offset is where the container's bottom left corner lies in the view, so for
 * content larger than the view it runs from view size minus container size up to 0. The tests
 * cover dragging, flinging, bouncing and animated moves, then how touches are shared with a parent
 * and how drawing is clipped. Time passes only when the harness is stepped or advanced, which
 * keeps the results repeatable.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/events/TouchListener.h"
#include "engine/render/Renderer.h"
#include "engine/views/ScrollView.h"
#include "harness/EngineHarness.h"

using namespace engine;

namespace {
// A 400 x 300 view at (100, 50) over a 1000 x 1000 container.
struct Fixture {
    // Members are destroyed in reverse order, so the view pointer is let go before the harness.
    EngineHarness h;
    std::shared_ptr<ScrollView> view;

    explicit Fixture(ScrollView::Direction direction = ScrollView::Direction::Both)
    {
        auto scene = h.runEmptyScene();
        view = ScrollView::create({400, 300});
        view->setPosition(100, 50);
        view->setDirection(direction);
        view->setContainerSize({1000, 1000});
        scene->addChild(view);
    }
};

// Records the scissor rectangle in force when it is drawn.
class ScissorProbe : public Node {
public:
    void draw(Renderer& renderer, const AffineTransform&) override { seen = renderer.scissorRect(); }
    std::optional<Rect> seen;
};
} // namespace

TEST(ScrollView, DragMovesTheContainerAlongTheAllowedAxesOnly)
{
    struct Case {
        const char* name;
        ScrollView::Direction direction;
        Vec2 finger;                              // from the touch start
        Vec2 expected;                            // offset after the drag, from (-300, -300)
    };
    // A drag past the threshold moves the content by the finger's whole way, with nothing taken
    // off for the threshold. In the last case -300 - 400 would be -700, but the lowest x is 400 -
    // 1000 = -600.
    const Case cases[] = {
        {"both ways", ScrollView::Direction::Both, {-50, -40}, {-350, -340}},
        {"vertical ignores x", ScrollView::Direction::Vertical, {-50, -40}, {-300, -340}},
        {"horizontal ignores y", ScrollView::Direction::Horizontal, {-50, -40}, {-350, -300}},
        {"a move within the threshold does not scroll", ScrollView::Direction::Both, {6, 6}, {-300, -300}},
        {"clamped at the range without bounce", ScrollView::Direction::Both, {-400, 0}, {-600, -300}},
    };
    for (const auto& c : cases) {
        Fixture f(c.direction);
        // With bounce on, a drag may pass the edge, and the clamped case would not stop at -600.
        f.view->setBounceable(false);
        f.view->setContentOffset({-300, -300});
        const Vec2 start{300, 200};
        f.h.press(start);
        // The finger gets there in ten equal moves, one per frame; for (-50, -40) each is 5 left
        // and 4 down.
        for (int i = 1; i <= 10; ++i) {
            f.h.stepFrame();
            f.h.move(start + c.finger * (static_cast<float>(i) / 10));
        }
        EXPECT_EQ(f.view->getContentOffset(), c.expected) << c.name;
        f.h.advance(1.0);                         // a finger held still: no fling on release
        f.h.release(start + c.finger);
        f.h.advance(1.0);
        EXPECT_EQ(f.view->getContentOffset(), c.expected) << c.name;
    }
}

TEST(ScrollView, OffsetRangeAndPinningOfShortContent)
{
    struct Case {
        const char* name;
        Size container;
        Vec2 min, max;
    };
    // The lower bound is view minus container: 400 - 1000 = -600 and 300 - 1000 = -700. Content
    // that is 100 high has no room to scroll, so both bounds are 300 - 100 = 200, which holds it
    // at the top.
    const Case cases[] = {
        {"larger both ways", {1000, 1000}, {-600, -700}, {0, 0}},
        {"shorter: pinned to the top", {400, 100}, {0, 200}, {0, 200}},
        {"narrower: pinned to the left", {100, 1000}, {0, -700}, {0, 0}},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.view->setContainerSize(c.container);
        EXPECT_EQ(f.view->minContainerOffset(), c.min) << c.name;
        EXPECT_EQ(f.view->maxContainerOffset(), c.max) << c.name;
        // Far outside on both axes at once, so x must stop at its lower bound and y at its upper
        // one.
        f.view->setContentOffset({-5000, 5000});
        EXPECT_EQ(f.view->getContentOffset(), Vec2(c.min.x, c.max.y)) << c.name;
    }
}

TEST(ScrollView, FlingDeceleratesFrameByFrameAndStopsInsideTheRange)
{
    for (const bool bounce : {false, true}) {
        Fixture f(ScrollView::Direction::Vertical);
        f.view->setBounceable(bounce);
        f.view->setContentOffset({0, -600});
        // The content follows the finger up, from -600 to -400, and has another 400 to go before
        // the end at 0.
        f.h.drag({300, 100}, {300, 300}, 0.1);    // a quick upward flick of 200
        const float atRelease = f.view->getContentOffset().y;
        EXPECT_FLOAT_EQ(atRelease, -400);
        f.h.advance(0.1);
        EXPECT_GT(f.view->getContentOffset().y, atRelease) << "bounce " << bounce;
        EXPECT_TRUE(f.view->isScrolling());
        // Long enough for the fling to run out and, with bounce, for the content to settle back at
        // the edge.
        f.h.advance(3);
        EXPECT_FALSE(f.view->isScrolling());
        EXPECT_FLOAT_EQ(f.view->getContentOffset().y, 0) << "runs into the end, bounce " << bounce;
    }
}

TEST(ScrollView, BounceLetsTheDragPassTheEdgeAndSpringsBack)
{
    for (const bool bounce : {false, true}) {
        Fixture f(ScrollView::Direction::Vertical);
        f.view->setBounceable(bounce);
        f.h.press({300, 100});
        f.h.stepFrame();
        f.h.move({300, 180});                     // pulls the bottom edge up past offset 0
        EXPECT_FLOAT_EQ(f.view->getContentOffset().y, bounce ? 80 : 0);
        // Holding the finger still lets its speed die away, so the release tests the spring alone
        // and not a fling.
        f.h.advance(0.5);
        f.h.release({300, 180});
        // The extra 0.05 seconds is about three frames, so the check doesn't fall on the
        // animation's last one.
        f.h.advance(ScrollView::kBounceDuration + 0.05);
        EXPECT_FLOAT_EQ(f.view->getContentOffset().y, 0) << "bounce " << bounce;
    }
}

TEST(ScrollView, AnimatedOffsetArrivesOnTimeAndATouchStopsIt)
{
    Fixture f;
    int done = 0;
    f.view->setContentOffsetInDuration({-600, -700}, 0.5f, [&] { ++done; });
    f.h.advance(0.25);
    const Vec2 midway = f.view->getContentOffset();
    // Only the bounds are checked, so the test doesn't depend on the shape of the easing curve.
    EXPECT_LT(midway.x, 0);
    EXPECT_GT(midway.x, -600);
    // This brings the time to 0.55 seconds, just past the 0.5 asked for, and the callback must
    // have run exactly once.
    f.h.advance(0.3);
    EXPECT_EQ(f.view->getContentOffset(), Vec2(-600, -700));
    EXPECT_EQ(done, 1);

    f.view->setContentOffset({0, 0}, true);
    // One frame gets the animation going, so that the press meets content in motion.
    f.h.stepFrame();
    f.h.press({300, 200});                        // a finger catches the moving content
    const Vec2 caught = f.view->getContentOffset();
    f.h.advance(0.5);
    EXPECT_EQ(f.view->getContentOffset(), caught);
    f.h.release({300, 200});
}

TEST(ScrollView, ClaimsWithoutSwallowingSoAParentSeesTheWholeTouch)
{
    Fixture f(ScrollView::Direction::Vertical);
    auto parentListener = TouchListener::create();
    int moves = 0, ends = 0;
    parentListener->onTouchBegan = [](const Touch&) { return true; };
    parentListener->onTouchMoved = [&](const Touch&) { ++moves; };
    parentListener->onTouchEnded = [&](const Touch&) { ++ends; };
    f.h.runtime().getEventDispatcher().addEventListenerWithSceneGraphPriority(parentListener, f.h.scene());
    f.view->setContentOffset({0, -600});
    f.h.drag({300, 100}, {300, 200}, 0.5);
    // Half a second at 60 frames a second gives 30 moves. The parent must get them all, even
    // though the view scrolls by the same touch.
    EXPECT_EQ(moves, 30);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(f.view->getContentOffset().y, -500);

    f.h.tap({50, 20});                            // outside the view: not claimed there, the parent still sees it
    EXPECT_EQ(ends, 2);
}

TEST(ScrollView, ClipsItsContentToTheViewRectangle)
{
    Fixture f;
    auto probe = Node::create<ScissorProbe>();
    f.view->getContainer()->addChild(probe);
    // The probe learns the rectangle only while it is drawn, so a frame must pass before each
    // check.
    f.h.stepFrame();
    ASSERT_TRUE(probe->seen);
    EXPECT_EQ(*probe->seen, Rect(100, 50, 400, 300));

    // The next frame overwrites the recorded value, and an empty one means that no scissor was in
    // force.
    f.view->setClippingToBounds(false);
    f.h.stepFrame();
    EXPECT_FALSE(probe->seen);
}
