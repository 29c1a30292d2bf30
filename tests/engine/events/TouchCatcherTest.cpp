/*
 * Sends taps through the harness at two nodes in one scene to check that a catcher on the upper
 * node takes the tap, reports its end and goes away together with that node.
 */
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
    const auto live = TouchCatcher::live();
    ASSERT_EQ(live.size(), 1u) << "the catcher is known, for a view check";
    EXPECT_EQ(live.front()->getOwner(), cover.get());
    h.tap(Vec2{10, 10});
    EXPECT_EQ(belowTaps, 0);
    EXPECT_EQ(ends, 1);

    // Removal alone lets taps reach the lower listener again, although `cover` still holds the
    // node. Only the reset further down frees it, and the live list is empty after that.
    cover->removeFromParent();
    h.tap(Vec2{10, 10});
    EXPECT_EQ(belowTaps, 1) << "the catcher leaves with its node";
    cover.reset();
    EXPECT_TRUE(TouchCatcher::live().empty()) << "a freed node's catcher is no longer listed";
}

}  // namespace
