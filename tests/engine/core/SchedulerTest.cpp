/*
 * Checks when scheduled callbacks fire and what stops, pauses or resumes them. The first tests use
 * the runtime's scheduler directly and count firings over a stretch of harness time; the later
 * ones put nodes with timers, actions and listeners into a running scene and take them out with or
 * without cleanup. Advancing the harness is what makes timers fire, so the expected counts follow
 * from the length of each run.
 */
#include <gtest/gtest.h>

#include "engine/actions/MoveBy.h"
#include "engine/core/Node.h"
#include "engine/events/NamedEventListener.h"
#include "harness/EngineHarness.h"

using namespace engine;

namespace {
// A node with one interval timer and one action, counting what they do.
struct Worker {
    std::shared_ptr<Node> node = Node::create<Node>();
    int fired = 0;
    explicit Worker(float interval = 0.5f)
    {
        // The callback captures this, so a Worker must stay at its address for as long as the
        // timer can fire.
        node->schedule([this](float) { ++fired; }, interval);
        // 100 units in 10 seconds, so the node's x grows by 10 for each second in which the action
        // runs.
        node->runAction(MoveBy::create(10, {100, 0}));
    }
};
} // namespace

TEST(EngineScheduler, IntervalTimerFiresOnTimeAndAtMostOncePerFrame)
{
    EngineHarness h;
    std::vector<float> sinceLast;
    h.runtime().getScheduler().schedule([&](float dt) { sinceLast.push_back(dt); }, 0.25f);
    h.advance(1.0);
    EXPECT_EQ(sinceLast.size(), 4u);
    // Eight intervals fit into this frame, but the timer fires once and is told the full 2 seconds
    // since it last fired.
    h.runtime().step(2.0f);                      // a long frame
    EXPECT_EQ(sinceLast.size(), 5u);
    EXPECT_NEAR(sinceLast.back(), 2.0f, 1e-4);
    h.advance(0.25);                              // no backlog is caught up afterwards
    EXPECT_EQ(sinceLast.size(), 6u);
}

TEST(EngineScheduler, TimesDelayAndKeys)
{
    EngineHarness h;
    auto& s = h.runtime().getScheduler();
    struct Case {
        const char* label;
        float interval;
        unsigned times;
        float delay;
        double run;
        int expected;
    };
    // A delay stands in for the first interval: with 0.5 and 1.0 the firings fall at 0.5 and 1.5,
    // so a run of 1.0 sees one and a run of 1.5 sees two. An interval of 0 fires in every frame,
    // 30 times in half a second at 60 frames a second.
    const Case cases[] = {
        {"three firings then done", 0.1f, 3, 0, 2.0, 3},
        {"delay before the first", 1.0f, Scheduler::kForever, 0.5f, 1.0, 1},
        {"delay then the interval", 1.0f, Scheduler::kForever, 0.5f, 1.5, 2},
        {"every frame", 0, Scheduler::kForever, 0, 0.5, 30},
        {"once, after its delay", 0, 1, 0.3f, 1.0, 1},
    };
    for (const auto& c : cases) {
        int fired = 0;
        const auto handle = s.schedule([&](float) { ++fired; }, c.interval, c.times, c.delay);
        h.advance(c.run);
        EXPECT_EQ(fired, c.expected) << c.label;
        // The endless timers must go before the pass ends, because their callbacks refer to a
        // counter local to it. For the timers that have used up their firings, the call finds
        // nothing left to stop.
        s.unschedule(handle);
    }
    int first = 0, second = 0;
    s.schedule([&](float) { ++first; }, 0, Scheduler::kForever, 0, nullptr, "tick");
    // The key is the same, so this takes the place of the first timer before that one has fired.
    s.schedule([&](float) { ++second; }, 0, Scheduler::kForever, 0, nullptr, "tick");   // replaces
    h.advance(0.1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 6);
}

TEST(EngineScheduler, UpdatesRunByPriorityThenByOrderAdded)
{
    EngineHarness h;
    std::string order;
    auto& s = h.runtime().getScheduler();
    // Lower numbers run first, which gives b at -1 and d at 0; a and c share 5 and keep the order
    // in which they were added.
    s.scheduleUpdate([&](float) { order += "a"; }, 5);
    s.scheduleUpdate([&](float) { order += "b"; }, -1);
    s.scheduleUpdate([&](float) { order += "c"; }, 5);
    s.scheduleUpdate([&](float) { order += "d"; }, 0);
    h.stepFrame();
    EXPECT_EQ(order, "bdac");
}

TEST(EngineScheduler, RemovalWithoutCleanupPausesAndReAddingResumes)
{
    EngineHarness h;
    auto scene = h.runEmptyScene();
    Worker w;
    scene->addChild(w.node);
    h.advance(1.0);
    EXPECT_EQ(w.fired, 2);
    const float x = w.node->getPositionX();
    EXPECT_NEAR(x, 10, 1e-3);

    // Passing false skips the cleanup: the timer and the action stay with the node but stand still
    // while it is out of the scene.
    w.node->removeFromParent(false);
    h.advance(2.0);
    EXPECT_EQ(w.fired, 2);
    EXPECT_FLOAT_EQ(w.node->getPositionX(), x);
    EXPECT_EQ(w.node->getNumberOfRunningActions(), 1u);

    scene->addChild(w.node);
    h.advance(1.0);
    EXPECT_EQ(w.fired, 4);
    // The action goes on from where it stopped: 10 + 10 = 20. Had the two seconds outside counted,
    // x would be 40.
    EXPECT_NEAR(w.node->getPositionX(), 20, 1e-3);
}

TEST(EngineScheduler, CleanupStopsTimersActionsAndListenersRecursively)
{
    EngineHarness h;
    auto scene = h.runEmptyScene();
    auto parent = Node::create<Node>();
    // This node sits one level below the one that is removed, so the cleanup has to reach down to
    // it.
    Worker child;
    parent->addChild(child.node);
    scene->addChild(parent);
    auto listener = h.runtime().getEventDispatcher().addCustomEventListener("x", [](const NamedEvent&) {});
    auto bound = NamedEventListener::create("x", [](const NamedEvent&) {});
    h.runtime().getEventDispatcher().addEventListenerWithSceneGraphPriority(bound, child.node.get());
    h.advance(0.5);
    EXPECT_EQ(child.fired, 1);

    parent->removeFromParent();                   // cleanup by default
    EXPECT_EQ(child.node->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(bound->isRegistered());
    EXPECT_TRUE(listener->isRegistered());        // not bound to the node: untouched
    // Adding the node again does not bring back what the cleanup removed, so the count stays at 1.
    scene->addChild(parent);
    h.advance(1.0);
    EXPECT_EQ(child.fired, 1);
}

TEST(EngineScheduler, ATimerThatRemovesItsOwnNodeReturnsSafely)
{
    EngineHarness h;
    auto scene = h.runEmptyScene();
    bool after = false;
    {
        auto node = Node::create<Node>();
        node->setName("doomed");
        // The callback captures a raw pointer on purpose: a shared one would keep the node alive
        // by itself, and reading the name after the removal would prove nothing about the
        // scheduler.
        node->scheduleOnce(
            [raw = node.get(), &after](float) {
                raw->removeFromParent();          // the scene held the last reference
                after = raw->getName() == "doomed";
            },
            0.1f);
        scene->addChild(node);
    }
    h.advance(0.5);
    EXPECT_TRUE(after);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_TRUE(h.errors().empty());
}
