/*
 * Plays press, move and release through the engine's event dispatcher and compares the listeners'
 * callbacks, logged as name:phase tokens, with an expected string, so one comparison checks both
 * who was called and in which order. The table test describes its nodes and listeners as plain
 * specs, and run() builds a fresh engine from them for each case. The later tests share a fixture
 * with two claiming listeners, whose hooks remove nodes or listeners in the middle of a touch.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "engine/events/TouchListener.h"
#include "harness/EngineHarness.h"

using namespace engine;

namespace {
// One listener of a dispatch case: where it sits and how it behaves.
struct Spec {
    // Names must be unique within a case, as they are the keys of the node map in run() and the
    // labels in the log.
    const char* name;
    int z = 0;
    // A parent has to come earlier in the same list: run() looks it up with at(), which throws for
    // a name not yet built.
    const char* parent = nullptr;                 // default: the scene
    std::optional<int> fixed = {};                   // fixed priority instead of the scene graph
    bool claims = true;
    bool swallow = false;                         // the flag at the start
    // Empty and false differ here: false clears the flag during the callback, empty leaves it as
    // it was.
    std::optional<bool> inBegan = {}, inMoved = {}, inEnded = {};   // the flag set inside that callback
    bool offScene = false;
    bool hideInBegan = false;
};

struct Case {
    const char* label;
    std::vector<Spec> specs;
    // Tokens are separated by one space, with none at the end, because run() cuts the last one.
    const char* expected;                         // each callback as name:phase, for began, moved, ended
};

std::string run(const std::vector<Spec>& specs)
{
    EngineHarness h;
    auto scene = h.runEmptyScene();
    // Holds every node until the gesture is over, including one that is never added to the scene.
    std::map<std::string, std::shared_ptr<Node>> nodes;
    std::string log;
    for (const auto& s : specs) {
        auto node = Node::create<Node>();
        node->setName(s.name);
        nodes[s.name] = node;
        if (!s.offScene)
            (s.parent ? nodes.at(s.parent) : std::static_pointer_cast<Node>(scene))->addChild(node, s.z);
        auto l = TouchListener::create();
        l->setSwallowTouches(s.swallow);
        // The callbacks use a raw pointer because a listener holding a shared pointer to itself
        // through its own lambdas would never be freed.
        TouchListener* raw = l.get();
        const std::string name = s.name;
        // The Spec is captured by value, while `log` is captured by reference so that all
        // listeners append to the same string.
        l->onTouchBegan = [=, &log, n = node.get()](const Touch&) {
            log += name + ":b ";
            if (s.inBegan)
                raw->setSwallowTouches(*s.inBegan);
            // This hides the parent, not the node itself. In the last table row btn hides box
            // before box has been asked, and box still gets its began, moved and ended.
            if (s.hideInBegan)
                n->getParent()->setVisible(false);
            return s.claims;
        };
        l->onTouchMoved = [=, &log](const Touch&) {
            log += name + ":m ";
            if (s.inMoved)
                raw->setSwallowTouches(*s.inMoved);
        };
        l->onTouchEnded = [=, &log](const Touch&) {
            log += name + ":e ";
            if (s.inEnded)
                raw->setSwallowTouches(*s.inEnded);
        };
        auto& dispatcher = h.runtime().getEventDispatcher();
        if (s.fixed)
            dispatcher.addEventListenerWithFixedPriority(l, *s.fixed);
        else
            dispatcher.addEventListenerWithSceneGraphPriority(l, node.get());
    }
    h.press({10, 10});
    h.move({20, 20});
    h.release({20, 20});
    // The guard matters because pop_back() on an empty string is undefined, and a case in which
    // nobody is called leaves the log empty.
    if (!log.empty())
        log.pop_back();
    return log;
}
} // namespace

TEST(EngineTouch, DispatchTable)
{
    // The swallow flag counts per phase and is read after the callback has run. In the row that
    // sets it inside moved and clears it inside ended, both nodes claim, top's moved sets the flag
    // so bot gets no move, then top's ended clears it and bot still hears the release: "top:b
    // bot:b top:m top:e bot:e". In the row with parent p, the child `under` has z -1, so it is
    // drawn before p and asked after it.
    const Case cases[] = {
        {"only claimants get moved and ended",
         {{.name = "top", .z = 2, .claims = false}, {.name = "bot", .z = 1}},
         "top:b bot:b bot:m bot:e"},
        {"without swallowing every claimant sees the touch, top first",
         {{.name = "top", .z = 2}, {.name = "bot", .z = 1}},
         "top:b bot:b top:m bot:m top:e bot:e"},
        {"swallowing at began keeps the touch from below",
         {{.name = "top", .z = 2, .swallow = true}, {.name = "bot", .z = 1}},
         "top:b top:m top:e"},
        {"swallow only counts for a claimant",
         {{.name = "top", .z = 2, .claims = false, .swallow = true}, {.name = "bot", .z = 1}},
         "top:b bot:b bot:m bot:e"},
        {"swallow set inside began",
         {{.name = "top", .z = 2, .inBegan = true}, {.name = "bot", .z = 1}},
         "top:b top:m top:e"},
        {"swallow cleared inside began lets the touch through",
         {{.name = "top", .z = 2, .swallow = true, .inBegan = false}, {.name = "bot", .z = 1}},
         "top:b bot:b top:m bot:m top:e bot:e"},
        {"swallow set inside moved hides moves, cleared inside ended lets the release through",
         {{.name = "top", .z = 2, .inMoved = true, .inEnded = false}, {.name = "bot", .z = 1}},
         "top:b bot:b top:m top:e bot:e"},
        {"swallow set inside ended keeps the release from below",
         {{.name = "top", .z = 2, .inEnded = true}, {.name = "bot", .z = 1}},
         "top:b bot:b top:m bot:m top:e"},
        {"fixed priorities first, lower value first",
         {{.name = "node", .z = 9}, {.name = "f5", .fixed = 5}, {.name = "fm3", .fixed = -3}},
         "fm3:b f5:b node:b fm3:m f5:m node:m fm3:e f5:e node:e"},
        {"equal z: the later added is drawn on top and asked first",
         {{.name = "a"}, {.name = "b"}},
         "b:b a:b b:m a:m b:e a:e"},
        {"a child is drawn after its parent, below a higher sibling",
         {{.name = "p", .z = 1}, {.name = "c", .parent = "p"}, {.name = "q", .z = 2}, {.name = "under", .z = -1, .parent = "p"}},
         "q:b c:b p:b under:b q:m c:m p:m under:m q:e c:e p:e under:e"},
        {"listeners of nodes off the running scene are skipped",
         {{.name = "gone", .z = 5, .offScene = true}, {.name = "here"}},
         "here:b here:m here:e"},
        {"hiding after the claim does not filter the claimant",
         {{.name = "box", .z = 1}, {.name = "btn", .parent = "box", .hideInBegan = true}},
         "btn:b box:b btn:m box:m btn:e box:e"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(c.specs), c.expected) << c.label;
}

namespace {
// Two claiming listeners on nodes `top` (z 2) and `bot` (z 1); hooks let a case act mid-touch.
struct TwoListeners {
    // Stays the first member: `scene` is initialised from it, and members are destroyed in reverse
    // order, so the engine outlives the nodes and listeners held below.
    EngineHarness h;
    std::shared_ptr<Scene> scene = h.runEmptyScene();
    std::shared_ptr<Node> top = Node::create<Node>(), bot = Node::create<Node>();
    std::shared_ptr<TouchListener> topListener = TouchListener::create();
    std::shared_ptr<TouchListener> botListener = TouchListener::create();
    std::string log;
    // The wired callbacks look these up when they fire, so a test can assign them after
    // construction. One left empty is skipped.
    std::function<void()> onTopBegan, onTopMoved, onBotEnded;

    TwoListeners()
    {
        scene->addChild(top, 2);
        scene->addChild(bot, 1);
        wire(*topListener, "top", onTopBegan, onTopMoved, nothing);
        wire(*botListener, "bot", nothing, nothing, onBotEnded);
        h.runtime().getEventDispatcher().addEventListenerWithSceneGraphPriority(topListener, top.get());
        h.runtime().getEventDispatcher().addEventListenerWithSceneGraphPriority(botListener, bot.get());
    }
    // Returns the whole log with its trailing space, which is why the strings expected from it end
    // in one. The log is not cleared, so a second call adds to what the first one wrote.
    std::string touch()
    {
        h.press({0, 0});
        h.move({1, 1});
        h.release({1, 1});
        return log;
    }

private:
    // Stays empty and stands in for the phases that offer no hook.
    std::function<void()> nothing;
    // The hooks are kept as references to members and the lambdas capture `this`, so a fixture
    // must not be copied or moved once it is wired. The name is copied into each lambda.
    void wire(TouchListener& l, std::string name, std::function<void()>& began,
              std::function<void()>& moved, std::function<void()>& ended)
    {
        l.onTouchBegan = [this, name, &began](const Touch&) {
            log += name + ":b ";
            if (began)
                began();
            return true;
        };
        l.onTouchMoved = [this, name, &moved](const Touch&) {
            log += name + ":m ";
            if (moved)
                moved();
        };
        l.onTouchEnded = [this, name, &ended](const Touch&) {
            log += name + ":e ";
            if (ended)
                ended();
        };
    }
};
} // namespace

TEST(EngineTouch, ANodeRemovedDuringDispatchGetsNothingMore)
{
    {
        TwoListeners t;
        // `t.bot` still holds the node, so it is the removal from the scene, not the node's death,
        // that keeps its began from being called.
        t.onTopBegan = [&] { t.bot->removeFromParent(); };
        EXPECT_EQ(t.touch(), "top:b top:m top:e ") << "removed with cleanup before its turn";
    }
    {
        TwoListeners t;
        // By now bot has claimed the touch, so without the removal it would be due both the move
        // and the release.
        t.onTopMoved = [&] { t.bot->removeFromParent(false); };
        EXPECT_EQ(t.touch(), "top:b bot:b top:m top:e ") << "removed without cleanup after claiming";
    }
    {
        TwoListeners t;
        // The node stays in the scene here and only its listener goes, which must stop the calls
        // just as well.
        t.onTopMoved = [&] { t.h.runtime().getEventDispatcher().removeEventListener(t.botListener); };
        EXPECT_EQ(t.touch(), "top:b bot:b top:m top:e ") << "listener removed after claiming";
    }
}

TEST(EngineTouch, ANodeStaysAliveWhileItsOwnCallbackRemovesIt)
{
    TwoListeners t;
    // A weak pointer shows when the node is freed without keeping it alive.
    std::weak_ptr<Node> watch = t.bot;
    std::string nameAfterRemoval;
    t.bot->setName("bot");
    t.onBotEnded = [&] {
        // The shared pointer from lock() is gone at the end of this statement, so the callback
        // itself holds no reference while it removes the node.
        Node* self = watch.lock().get();
        t.bot.reset();                            // only the scene holds it now
        self->removeFromParent();
        nameAfterRemoval = self->getName();       // still safe: dispatch holds it
    };
    t.touch();
    EXPECT_EQ(nameAfterRemoval, "bot");
    // The dispatcher may hold the node during the touch only, so nothing keeps it alive once
    // touch() has returned.
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(t.h.errors().empty());
}

TEST(EngineTouch, ACoveredSceneGetsNoTouchesUntilItIsOnTopAgain)
{
    TwoListeners t;
    // The new scene has no listeners of its own, and the two old ones stay registered. They must
    // fall silent just because their scene is covered, and work again after the pop without being
    // added anew.
    t.h.runtime().pushScene(Node::create<Scene>());
    EXPECT_EQ(t.touch(), "");
    t.h.runtime().popScene();
    EXPECT_EQ(t.touch(), "top:b bot:b top:m bot:m top:e bot:e ");
}
