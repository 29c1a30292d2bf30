/*
 * Drives a runtime through the harness and checks how scenes, frames, timers and input fit
 * together. The scene tests use small scenes whose nodes write their entering and leaving to a
 * shared string, so the string shows the order of a scene change, while tick counts and rotation
 * show whether time reaches a scene. Other tests cover posted tasks, errors thrown in callbacks,
 * the clock's wait for busy work, window scaling and application events. Tests move time on by
 * stepping or advancing the harness.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/actions/RotateBy.h"
#include "engine/core/ColorLayer.h"
#include "engine/events/NamedEventListener.h"
#include "engine/events/TouchListener.h"
#include "engine/render/Renderer.h"
#include "harness/EngineHarness.h"

using namespace engine;

namespace {
// A node that logs its enter and exit hooks and counts its timer's firings.
struct Logged : Node {
    // Borrowed, and written through by both hooks without a check, so it must be set before the
    // node enters a running scene.
    std::string* log = nullptr;
    int ticks = 0;
    void onEnter() override { *log += "+" + getName(); }
    void onExit() override { *log += "-" + getName(); }
    // The timer is set up before the node has a scene and counts only while the node runs: ten
    // ticks for a second of running.
    void init() override { schedule([this](float) { ++ticks; }, 0.1f); }
};

// The scene owns the node, so the pointer stored in out is good only while something keeps the
// scene or the node alive.
std::shared_ptr<Scene> sceneWith(const std::string& name, std::string& log, Logged** out)
{
    auto scene = Node::create<Scene>();
    auto node = Node::create<Logged>();
    node->setName(name);
    node->log = &log;
    // 1000 degrees over 100 seconds, so the action is still under way at the end of the tests that
    // use it.
    node->runAction(RotateBy::create(100, 1000));
    scene->addChild(node);
    *out = node.get();
    return scene;
}
} // namespace

TEST(EngineRuntime, PushExitsTheCoveredSceneAndPopEntersItAgain)
{
    EngineHarness h;
    std::string log;
    Logged* below = nullptr;
    Logged* above = nullptr;
    h.runtime().runWithScene(sceneWith("A", log, &below));
    h.advance(1.0);
    EXPECT_EQ(below->ticks, 10);
    const float turned = below->getRotation();

    // Holding the scene here keeps it alive after the pop; the last checks read both it and its
    // node through the raw pointer.
    auto top = sceneWith("B", log, &above);
    h.runtime().pushScene(top);
    // A leaves before B enters. The pop mirrors this: B leaves, then A enters a second time.
    EXPECT_EQ(log, "+A-A+B");
    EXPECT_FALSE(below->isRunning());
    h.advance(1.0);
    EXPECT_EQ(below->ticks, 10);                  // timers and actions paused
    EXPECT_FLOAT_EQ(below->getRotation(), turned);

    h.runtime().popScene();
    EXPECT_EQ(log, "+A-A+B-B+A");
    EXPECT_EQ(h.runtime().getRunningScene(), below->getScene());   // at once
    h.advance(1.0);
    EXPECT_EQ(below->ticks, 20);
    EXPECT_GT(below->getRotation(), turned);
    // Cleanup stops the node's actions but does not take the node out of its scene.
    EXPECT_EQ(top->getChildrenCount(), 1u);
    EXPECT_EQ(above->getNumberOfRunningActions(), 0u);   // popped with cleanup
}

TEST(EngineRuntime, ReplacingTheStackFromThePushedSceneDropsTheCoveredOnesWithoutEnteringThem)
{
    EngineHarness h;
    std::string log;
    Logged* below = nullptr;
    Logged* above = nullptr;
    Logged* after = nullptr;
    h.runtime().runWithScene(sceneWith("A", log, &below));
    h.runtime().pushScene(sceneWith("B", log, &above));
    // A weak pointer does not prolong the scene's life, so its expiry tells when the stack has let
    // go of A. The raw pointer to A's node must not be used after that.
    const std::weak_ptr<Node> covered = below->getScene()->weak_from_this();
    // From a timer of the pushed scene, as a logout from inside a fight runs.
    above->scheduleOnce([&, next = sceneWith("C", log, &after)](float) { h.runtime().replaceSceneStack(next); }, 0,
                        "change");
    // This step fires the timer, and its callback replaces the stack while B's own timer is still
    // running.
    h.stepFrame();
    EXPECT_EQ(log, "+A-A+B-B+C") << "A never comes back";
    EXPECT_EQ(h.runtime().getSceneStackDepth(), 1u);
    EXPECT_EQ(h.runtime().getRunningScene(), after->getScene());
    EXPECT_TRUE(covered.expired()) << "freed once the frame is over";
    h.advance(0.5);
    EXPECT_EQ(after->ticks, 5);
}

TEST(EngineRuntime, ANodeWhoseOwnerCallsOnEnterIsNotToldByTheTree)
{
    EngineHarness h;
    std::string log;
    Logged* owned = nullptr;
    auto scene = sceneWith("A", log, &owned);
    // Set before the scene runs, since entering is the moment at which the tree would make the
    // call.
    owned->setEnterCalledByOwner(true);
    auto child = Node::create<Logged>();
    child->setName("c");
    child->log = &log;
    owned->addChild(child);
    h.runtime().runWithScene(scene);
    EXPECT_EQ(log, "+c");                         // children still hear it; exits are unchanged
    EXPECT_TRUE(owned->isRunning());
    h.advance(0.5);
    EXPECT_EQ(owned->ticks, 5);                   // timers and actions run as for any node
    owned->removeFromParent(false);
    // On removal the child's exit is logged before its parent's. The parent's exit still comes
    // from the tree, although its enter did not.
    EXPECT_EQ(log, "+c-c-A");
}

TEST(EngineRuntime, ReplaceBehindAFadeSwapsHalfwayAndEndsAfterItsDuration)
{
    EngineHarness h;
    std::string log;
    Logged* first = nullptr;
    Logged* second = nullptr;
    h.runtime().runWithScene(sceneWith("A", log, &first));
    auto next = sceneWith("B", log, &second);
    h.runtime().replaceSceneWithFade(next);
    EXPECT_TRUE(h.runtime().isInTransition());
    // A quarter of the fade, so the old scene is still the running one. Its node draws nothing,
    // which leaves the cover as the single draw call.
    h.advance(0.05);
    EXPECT_NE(h.runtime().getRunningScene(), next.get());
    EXPECT_EQ(h.runtime().getRenderer().drawCallCount(), 1u);   // the fading cover
    h.advance(0.05);                              // the half of 0.2 s
    EXPECT_EQ(h.runtime().getRunningScene(), next.get());
    EXPECT_EQ(log, "+A-A+B");
    EXPECT_TRUE(h.runtime().isInTransition());
    // The second half uncovers the new scene; once the fade is over the cover is no longer drawn
    // and the count falls to 0.
    h.advance(0.1);
    EXPECT_FALSE(h.runtime().isInTransition());
    EXPECT_EQ(h.runtime().getRenderer().drawCallCount(), 0u);
}

TEST(EngineRuntime, AScenePoppedOrReplacedFromItsOwnCallbackLivesUntilTheFrameEnds)
{
    EngineHarness h;
    // A scene at the bottom of the stack gives the pops below something to return to.
    h.runEmptyScene();
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replace" : "pop");
        auto scene = Node::create<Scene>();
        h.runtime().pushScene(scene);
        std::weak_ptr<Scene> weak = scene;
        bool aliveAfterTheChange = false;
        // A timer of the scene's own node: the change runs inside it, and the code after it reads the node.
        auto node = Node::create<Node>();
        scene->addChild(node);
        node->scheduleOnce(
            [&, raw = node.get()](float) {
                if (replace)
                    h.runtime().replaceScene(Node::create<Scene>());
                else
                    h.runtime().popScene();
                // Reads the node right after its scene has left the stack: both must still exist,
                // and the node must still hang in that scene, until the callback has returned.
                aliveAfterTheChange = !weak.expired() && raw->getParent() == weak.lock().get();
            },
            0, "change");
        // Drops the test's own references, so that from here the scene lives only as long as the
        // runtime keeps it.
        scene.reset();
        node.reset();
        h.stepFrame();
        EXPECT_TRUE(aliveAfterTheChange);
        EXPECT_TRUE(weak.expired()) << "freed once the frame is over";
        // A replace leaves its new scene on top of the empty one, while a pop does not; this
        // brings the stack to the same depth in both cases.
        if (replace)
            h.runtime().popScene();
        h.stepFrame();
    }
}

TEST(EngineRuntime, TouchesAreDroppedDuringAFade)
{
    EngineHarness h;
    auto scene = h.runEmptyScene();
    int began = 0;
    auto listener = TouchListener::create();
    // Counts the touch and returns true to claim it.
    listener->onTouchBegan = [&](const Touch&) { return ++began, true; };
    // A fixed priority ties the listener to no node, so it is still registered when the fade has
    // replaced the scene.
    h.runtime().getEventDispatcher().addEventListenerWithFixedPriority(listener, 1);
    h.runtime().replaceSceneWithFade(Node::create<Scene>());
    h.tap({10, 10});
    EXPECT_EQ(began, 0);
    // The fade lasts 0.2 s; after it the same tap gets through.
    h.advance(0.2);
    h.tap({10, 10});
    EXPECT_EQ(began, 1);
}

TEST(EngineRuntime, PostedTasksRunAtTheStartOfTheNextFrameFromAnyThread)
{
    EngineHarness h;
    int ran = 0;
    // The worker only posts; the increment runs in stepFrame on the test's thread. Joining first
    // makes sure the task is queued before the frame starts.
    std::thread worker([&] { h.runtime().post([&] { ++ran; }); });
    worker.join();
    EXPECT_EQ(ran, 0);
    h.stepFrame();
    EXPECT_EQ(ran, 1);
}

TEST(EngineRuntime, ErrorsEscapingCallbacksReachTheHandlerAndTheLoopGoesOn)
{
    EngineHarness h;
    auto scene = h.runEmptyScene();
    int later = 0;
    h.runtime().post([] { throw std::runtime_error("posted"); });
    // Both timers are due in the same frame, and the throwing one is added first, so the second
    // shows that an error does not stop those after it.
    h.runtime().getScheduler().schedule([](float) { throw std::runtime_error("timer"); }, 0, 1);
    h.runtime().getScheduler().schedule([&](float) { ++later; }, 0, 1);
    auto listener = TouchListener::create();
    listener->onTouchBegan = [](const Touch&) -> bool { throw std::runtime_error("touch"); };
    h.runtime().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene.get());
    h.stepFrame();
    h.tap({1, 1});
    EXPECT_EQ(later, 1);
    // The order follows the frame: posted tasks first, then timers; the touch comes last because
    // the tap is made after the step.
    EXPECT_EQ(h.errors(), (std::vector<std::string>{"posted", "timer", "touch"}));
}

TEST(EngineRuntime, BusyProbesHoldTheVirtualClock)
{
    EngineHarness h;
    int pollsLeft = 5;
    // The count falls in a scheduled update, not in the probe, so one step has to run the updates
    // again and again while the probe reports work. Five polls pass, yet game time grows by a
    // single virtual frame.
    h.runtime().getScheduler().scheduleUpdate([&](float) {
        if (pollsLeft > 0)
            --pollsLeft;                          // the work finishes after a few polls
    });
    h.runtime().addBusyProbe([&] { return pollsLeft > 0; });
    h.stepFrame();
    EXPECT_EQ(pollsLeft, 0);
    EXPECT_NEAR(h.runtime().getGameTime(), Runtime::kVirtualFrame, 1e-6);

    // Lowered before the endless probe is added, so that the next step gives up after a short
    // wait.
    h.runtime().setBusyWaitBound(std::chrono::milliseconds(20));
    h.runtime().addBusyProbe([] { return true; });   // never done: the bound lets time go on
    h.stepFrame();
    EXPECT_NEAR(h.runtime().getGameTime(), 2 * Runtime::kVirtualFrame, 1e-6);
}

TEST(EngineRuntime, FixedWidthMapsTheWindowToDesignUnits)
{
    // The width is always 750 design units: 750 / 540 is about 1.389, and 960 * 1.389 gives a
    // height of about 1333.3.
    EngineHarness h({540, 960});
    auto& d = h.runtime();
    EXPECT_FLOAT_EQ(d.getVisibleSize().width, 750);
    EXPECT_NEAR(d.getVisibleSize().height, 1333.333f, 1e-2);
    // Window y runs down from the top and design y runs up from the bottom, so 960 becomes 0; x is
    // 270 * 750 / 540 = 375.
    const Vec2 p = d.frameToDesign({270, 960});   // bottom centre of the window
    EXPECT_NEAR(p.x, 375, 1e-3);
    EXPECT_NEAR(p.y, 0, 1e-3);
    const Vec2 back = d.designToFrame({100, 200});
    const Vec2 again = d.frameToDesign(back);
    EXPECT_NEAR(again.x, 100, 1e-3);
    EXPECT_NEAR(again.y, 200, 1e-3);
    d.setFrameSize({1000, 1000});
    EXPECT_FLOAT_EQ(d.getVisibleSize().height, 750);
    // A colour layer created without a size takes the visible size, here the square one set just
    // above.
    EXPECT_EQ(Node::create<ColorLayer>(Color4B(0, 0, 0, 127))->getContentSize(), (Size{750, 750}));
}

TEST(EngineRuntime, ApplicationEventsAreCustomEvents)
{
    EngineHarness h;
    std::string seen;
    auto& events = h.runtime().getEventDispatcher();
    for (const char* name : {Runtime::kBackgroundEvent, Runtime::kForegroundEvent,
                             Runtime::kLowMemoryEvent})
        events.addCustomEventListener(name, [&](const NamedEvent& e) { seen += e.getName() + ";"; });
    // Each call sends its event before it returns; no frame is stepped between the calls and the
    // check.
    h.runtime().applicationDidEnterBackground();
    h.runtime().applicationWillEnterForeground();
    h.runtime().applicationDidReceiveMemoryWarning();
    EXPECT_EQ(seen,
              "applicationDidEnterBackground;applicationWillEnterForeground;applicationDidReceiveMemoryWarning;");
}
