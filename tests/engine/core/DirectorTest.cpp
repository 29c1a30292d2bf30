/*
 * Tests the director through a harness that steps frames on a virtual clock: scene changes, fades,
 * posted tasks, error handling, busy probes, window mapping and application events. Scene tests
 * use a node that writes its enter and exit hooks to a shared string and counts its timer's
 * firings, so one comparison shows the order of the hooks and another shows whether time reached
 * the node. Scene changes are asked for first, and the harness then advances time to show what
 * happens at once and what takes frames.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/actions/RotateBy.h"
#include "engine/core/LayerColor.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/render/Renderer.h"
#include "harness/EngineHarness.h"

using namespace engine;

namespace {
// A node that logs its enter and exit hooks and counts its timer's firings.
struct Logged : Node {
    // Must be set before the node enters a scene, as both hooks write through it. Nodes that share
    // one string show the order of their hooks in it.
    std::string* log = nullptr;
    int ticks = 0;
    void onEnter() override { *log += "+" + getName(); }
    void onExit() override { *log += "-" + getName(); }
    // At one firing per 0.1 s, a node that runs for a second gains 10 ticks.
    void init() override { schedule([this](float) { ++ticks; }, 0.1f); }
};

// Builds a scene around one Logged child. The child is handed out as a plain pointer that owns
// nothing, so it is good for as long as the scene keeps the node.
std::shared_ptr<Scene> sceneWith(const std::string& name, std::string& log, Logged** out)
{
    auto scene = Node::create<Scene>();
    auto node = Node::create<Logged>();
    node->setName(name);
    node->log = &log;
    // This turns 10 degrees a second for 100 seconds, longer than the tests run, so the rotation
    // changes whenever actions are running.
    node->runAction(RotateBy::create(100, 1000));
    scene->addChild(node);
    *out = node.get();
    return scene;
}
} // namespace

TEST(EngineDirector, PushExitsTheCoveredSceneAndPopEntersItAgain)
{
    EngineHarness h;
    std::string log;
    Logged* below = nullptr;
    Logged* above = nullptr;
    h.director().runWithScene(sceneWith("A", log, &below));
    h.advance(1.0);
    EXPECT_EQ(below->ticks, 10);
    const float turned = below->getRotation();

    auto top = sceneWith("B", log, &above);
    h.director().pushScene(top);
    // The covered scene exits before the new one enters.
    EXPECT_EQ(log, "+A-A+B");
    EXPECT_FALSE(below->isRunning());
    h.advance(1.0);
    EXPECT_EQ(below->ticks, 10);                  // timers and actions paused
    EXPECT_FLOAT_EQ(below->getRotation(), turned);

    h.director().popScene();
    EXPECT_EQ(log, "+A-A+B-B+A");
    EXPECT_EQ(h.director().getRunningScene(), below->getScene());   // at once
    h.advance(1.0);
    // 10 from before the push and 10 since the pop; the covered second adds none.
    EXPECT_EQ(below->ticks, 20);
    EXPECT_GT(below->getRotation(), turned);
    // The local top still holds the popped scene, which keeps above valid. Cleanup took the
    // actions away but left the child in place.
    EXPECT_EQ(top->getChildrenCount(), 1u);
    EXPECT_EQ(above->getNumberOfRunningActions(), 0u);   // popped with cleanup
}

TEST(EngineDirector, ANodeWhoseOwnerCallsOnEnterIsNotToldByTheTree)
{
    EngineHarness h;
    std::string log;
    Logged* owned = nullptr;
    auto scene = sceneWith("A", log, &owned);
    // Set before the scene runs, since it decides whether entering calls this node's onEnter.
    owned->setEnterCalledByOwner(true);
    auto child = Node::create<Logged>();
    child->setName("c");
    child->log = &log;
    owned->addChild(child);
    h.director().runWithScene(scene);
    EXPECT_EQ(log, "+c");                         // children still hear it; exits are unchanged
    EXPECT_TRUE(owned->isRunning());
    h.advance(0.5);
    EXPECT_EQ(owned->ticks, 5);                   // timers and actions run as for any node
    owned->removeFromParent(false);
    // The child exits before its parent, and A's exit hook is called although its enter hook was
    // not.
    EXPECT_EQ(log, "+c-c-A");
}

TEST(EngineDirector, ReplaceBehindAFadeSwapsHalfwayAndEndsAfterItsDuration)
{
    EngineHarness h;
    std::string log;
    Logged* first = nullptr;
    Logged* second = nullptr;
    h.director().runWithScene(sceneWith("A", log, &first));
    auto next = sceneWith("B", log, &second);
    h.director().replaceSceneWithFade(next);
    EXPECT_TRUE(h.director().isInTransition());
    h.advance(0.05);
    // After 0.05 s, a quarter of the fade, the old scene is still the running one.
    EXPECT_NE(h.director().getRunningScene(), next.get());
    EXPECT_EQ(h.director().getRenderer().drawCallCount(), 1u);   // the fading cover
    h.advance(0.05);                              // the half of 0.2 s
    EXPECT_EQ(h.director().getRunningScene(), next.get());
    // The swap exits the old scene and enters the new one once, in the same order as a push.
    EXPECT_EQ(log, "+A-A+B");
    EXPECT_TRUE(h.director().isInTransition());
    h.advance(0.1);
    EXPECT_FALSE(h.director().isInTransition());
    // The scenes draw nothing themselves, so a count of 0 means the cover is gone.
    EXPECT_EQ(h.director().getRenderer().drawCallCount(), 0u);
}

TEST(EngineDirector, TouchesAreDroppedDuringAFade)
{
    EngineHarness h;
    auto scene = h.runEmptyScene();
    int began = 0;
    auto listener = EventListenerTouchOneByOne::create();
    // The comma operator counts the touch and then returns true.
    listener->onTouchBegan = [&](const Touch&) { return ++began, true; };
    // A fixed priority ties the listener to no node, so it is still there after the scene is
    // swapped.
    h.director().getEventDispatcher().addEventListenerWithFixedPriority(listener, 1);
    h.director().replaceSceneWithFade(Node::create<Scene>());
    h.tap({10, 10});
    EXPECT_EQ(began, 0);
    // 0.2 s is the whole fade, so the next tap falls after it.
    h.advance(0.2);
    h.tap({10, 10});
    EXPECT_EQ(began, 1);
}

TEST(EngineDirector, PostedTasksRunAtTheStartOfTheNextFrameFromAnyThread)
{
    EngineHarness h;
    int ran = 0;
    std::thread worker([&] { h.director().post([&] { ++ran; }); });
    // After the join the task has surely been posted, and the worker can no longer race with the
    // checks. The count is still 0 because post() just queues.
    worker.join();
    EXPECT_EQ(ran, 0);
    h.stepFrame();
    EXPECT_EQ(ran, 1);
}

TEST(EngineDirector, ErrorsEscapingCallbacksReachTheHandlerAndTheLoopGoesOn)
{
    EngineHarness h;
    auto scene = h.runEmptyScene();
    int later = 0;
    h.director().post([] { throw std::runtime_error("posted"); });
    h.director().getScheduler().schedule([](float) { throw std::runtime_error("timer"); }, 0, 1);
    // Scheduled after the throwing timer: its count shows that one failing callback does not take
    // the other timers down with it.
    h.director().getScheduler().schedule([&](float) { ++later; }, 0, 1);
    auto listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](const Touch&) -> bool { throw std::runtime_error("touch"); };
    h.director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene.get());
    h.stepFrame();
    h.tap({1, 1});
    EXPECT_EQ(later, 1);
    // Posted tasks run at the start of a frame, before timers, and the tap comes after that frame,
    // which gives this order.
    EXPECT_EQ(h.errors(), (std::vector<std::string>{"posted", "timer", "touch"}));
}

TEST(EngineDirector, BusyProbesHoldTheVirtualClock)
{
    EngineHarness h;
    int pollsLeft = 5;
    // Five calls take pollsLeft from 5 to 0, all within the single stepFrame below, because the
    // probe reports busy until then.
    h.director().getScheduler().scheduleUpdate([&](float) {
        if (pollsLeft > 0)
            --pollsLeft;                          // the work finishes after a few polls
    });
    h.director().addBusyProbe([&] { return pollsLeft > 0; });
    h.stepFrame();
    EXPECT_EQ(pollsLeft, 0);
    // However many polls it took, game time moves by one frame.
    EXPECT_NEAR(h.director().getGameTime(), Director::kVirtualFrame, 1e-6);

    // This bound is in real time and kept short, since the probe added next uses it up in full.
    h.director().setBusyWaitBound(std::chrono::milliseconds(20));
    h.director().addBusyProbe([] { return true; });   // never done: the bound lets time go on
    h.stepFrame();
    EXPECT_NEAR(h.director().getGameTime(), 2 * Director::kVirtualFrame, 1e-6);
}

TEST(EngineDirector, FixedWidthMapsTheWindowToDesignUnits)
{
    EngineHarness h({540, 960});
    auto& d = h.director();
    EXPECT_FLOAT_EQ(d.getVisibleSize().width, 750);
    // The width is fixed at 750 units, so 540 pixels give 0.72 pixels a unit, and 960 / 0.72 =
    // 1333.33.
    EXPECT_NEAR(d.getVisibleSize().height, 1333.333f, 1e-2);
    const Vec2 p = d.frameToDesign({270, 960});   // bottom centre of the window
    // Window y grows downwards and design y upwards, so the bottom edge at 960 becomes 0, while x
    // is 270 / 0.72 = 375.
    EXPECT_NEAR(p.x, 375, 1e-3);
    EXPECT_NEAR(p.y, 0, 1e-3);
    const Vec2 back = d.designToFrame({100, 200});
    const Vec2 again = d.frameToDesign(back);
    EXPECT_NEAR(again.x, 100, 1e-3);
    EXPECT_NEAR(again.y, 200, 1e-3);
    d.setFrameSize({1000, 1000});
    EXPECT_FLOAT_EQ(d.getVisibleSize().height, 750);
    // Created after the resize, because a layer given no size takes the visible size of that
    // moment.
    EXPECT_EQ(Node::create<LayerColor>(Color4B(0, 0, 0, 127))->getContentSize(), (Size{750, 750}));
}

TEST(EngineDirector, ApplicationEventsAreCustomEvents)
{
    EngineHarness h;
    std::string seen;
    auto& events = h.director().getEventDispatcher();
    // All three listeners append to one string, so the comparison below fixes the names, the order
    // and that each event arrives once.
    for (const char* name : {Director::kEventDidEnterBackground, Director::kEventWillEnterForeground,
                             Director::kEventDidReceiveMemoryWarning})
        events.addCustomEventListener(name, [&](const EventCustom& e) { seen += e.getName() + ";"; });
    h.director().applicationDidEnterBackground();
    h.director().applicationWillEnterForeground();
    h.director().applicationDidReceiveMemoryWarning();
    EXPECT_EQ(seen,
              "applicationDidEnterBackground;applicationWillEnterForeground;applicationDidReceiveMemoryWarning;");
}
