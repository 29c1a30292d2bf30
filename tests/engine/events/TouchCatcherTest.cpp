#include "engine/events/TouchCatcher.h"
#include "harness/EngineHarness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A catcher over a listener below it: the tap ends at the catcher, and its end is heard.
TEST(TouchCatcher, TakesEveryTapFromWhatIsUnderItAndHearsItsEnd)
{
    EngineHarness h;
    auto scene = h.runEmptyScene();
    auto below = Node::create<Node>();
    scene->addChild(below, 0);
    int belowTaps = 0;
    auto listener = TouchListener::create();
    listener->onTouchBegan = [&](const Touch&) {
        ++belowTaps;
        return true;
    };
    h.runtime().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, below.get());

    auto cover = Node::create<Node>();
    scene->addChild(cover, 1);
    int ends = 0;
    ASSERT_NE(TouchCatcher::attach(*cover, [&](const Touch&) { ++ends; }), nullptr);
    h.tap(Vec2{10, 10});
    EXPECT_EQ(belowTaps, 0);
    EXPECT_EQ(ends, 1);

    cover->removeFromParent();
    h.tap(Vec2{10, 10});
    EXPECT_EQ(belowTaps, 1) << "the catcher leaves with its node";
}

}  // namespace
