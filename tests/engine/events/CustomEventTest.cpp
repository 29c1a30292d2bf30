/*
 * Checks who hears an event, in which order and until when. The listeners append to a string or
 * raise a counter, and events are sent straight through the dispatcher, which calls the listeners
 * before it returns, so the result can be read on the next line. Listeners bound to a node also
 * depend on that node being in the running scene.
 */
#include <gtest/gtest.h>

#include "engine/events/NamedEventListener.h"
#include "engine/events/KeyListener.h"
#include "harness/EngineHarness.h"

using namespace engine;

TEST(EngineEvents, CustomEventsArriveInSendOrderAndByPriority)
{
    EngineHarness h;
    auto& events = h.runtime().getEventDispatcher();
    std::string log;
    // Added first but called last, because 10 comes after -1. The data pointer is read without a
    // check, which holds as long as "first" is sent with an int.
    events.addCustomEventListener("first", [&](const NamedEvent& e) {
        log += "late:first(" + std::to_string(*e.data<int>()) + ") ";
    }, 10);
    events.addCustomEventListener("first", [&](const NamedEvent&) {
        log += "early:first ";
        events.dispatchCustomEvent("second");    // sent from inside: delivered before returning
    }, -1);
    // The nested event carries no data, so the pointer is null and "(data)" is left out of the
    // log.
    events.addCustomEventListener("second", [&](const NamedEvent& e) {
        log += "second" + std::string(e.data<int>() ? "(data)" : "") + " ";
    });
    events.dispatchCustomEvent("first", 42);
    // An event without listeners is simply dropped and leaves the log as it was.
    events.dispatchCustomEvent("nobody listens");
    EXPECT_EQ(log, "early:first second late:first(42) ");
}

TEST(EngineEvents, ListenersRemovedDuringDispatchGetNothingMore)
{
    EngineHarness h;
    auto& events = h.runtime().getEventDispatcher();
    std::string log;
    // Captured by reference, because the callback needs handles that are assigned only after it
    // has been created.
    std::shared_ptr<NamedEventListener> self, victim;
    self = events.addCustomEventListener("go", [&](const NamedEvent&) {
        log += "self ";
        events.removeEventListener(self);         // removing itself is safe
        events.removeEventListener(victim);       // and the one after it gets nothing
        events.addCustomEventListener("go", [&](const NamedEvent&) { log += "added "; });
    });
    victim = events.addCustomEventListener("go", [&](const NamedEvent&) { log += "victim "; });
    events.dispatchCustomEvent("go");
    events.dispatchCustomEvent("go");
    // The first event logs "self " alone, since the victim is already removed when its turn comes.
    // The second finds just the added listener.
    EXPECT_EQ(log, "self added ");                // the added one waits for the next event
    events.removeCustomEventListeners("go");
    events.dispatchCustomEvent("go");
    EXPECT_EQ(log, "self added ");
}

TEST(EngineEvents, NodeBoundCustomListenersFollowTheirNode)
{
    EngineHarness h;
    auto scene = h.runEmptyScene();
    auto node = Node::create<Node>();
    int heard = 0;
    h.runtime().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        NamedEventListener::create("ping", [&](const NamedEvent&) { ++heard; }), node.get());
    // Sent three times: before the node is in the scene, while it is there, and after it was taken
    // out. Only the middle one is heard, although the listener is registered from the start.
    h.runtime().getEventDispatcher().dispatchCustomEvent("ping");
    scene->addChild(node);
    h.runtime().getEventDispatcher().dispatchCustomEvent("ping");
    node->removeFromParent(false);
    h.runtime().getEventDispatcher().dispatchCustomEvent("ping");
    EXPECT_EQ(heard, 1);
}

TEST(EngineEvents, EscapeIsTheBackKeyAndTextReachesKeyboardListeners)
{
    EngineHarness h;
    auto scene = h.runEmptyScene();
    std::string log;
    auto keys = KeyListener::create();
    // Logs on release, so one press of the back key adds one word.
    keys->onKeyReleased = [&](KeyCode k) { log += k == KeyCode::Back ? "back " : "other "; };
    keys->onTextInput = [&](const std::string& text) { log += "text:" + text + " "; };
    h.runtime().getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, scene.get());
    h.back();
    // The letter outside ASCII shows that text arrives whole and not byte by byte.
    h.typeText("héllo");
    h.runtime().queueKey(KeyCode::Back, false);  // queued input waits for the next frame
    EXPECT_EQ(log, "back text:héllo ");
    h.stepFrame();
    EXPECT_EQ(log, "back text:héllo back ");
}
