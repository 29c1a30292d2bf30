#include <gtest/gtest.h>

#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "harness/EngineHarness.h"

using namespace engine;

TEST(EngineEvents, CustomEventsArriveInSendOrderAndByPriority)
{
    EngineHarness h;
    auto& events = h.director().getEventDispatcher();
    std::string log;
    events.addCustomEventListener("first", [&](const EventCustom& e) {
        log += "late:first(" + std::to_string(*e.data<int>()) + ") ";
    }, 10);
    events.addCustomEventListener("first", [&](const EventCustom&) {
        log += "early:first ";
        events.dispatchCustomEvent("second");    // sent from inside: delivered before returning
    }, -1);
    events.addCustomEventListener("second", [&](const EventCustom& e) {
        log += "second" + std::string(e.data<int>() ? "(data)" : "") + " ";
    });
    events.dispatchCustomEvent("first", 42);
    events.dispatchCustomEvent("nobody listens");
    EXPECT_EQ(log, "early:first second late:first(42) ");
}

TEST(EngineEvents, ListenersRemovedDuringDispatchGetNothingMore)
{
    EngineHarness h;
    auto& events = h.director().getEventDispatcher();
    std::string log;
    std::shared_ptr<EventListenerCustom> self, victim;
    self = events.addCustomEventListener("go", [&](const EventCustom&) {
        log += "self ";
        events.removeEventListener(self);         // removing itself is safe
        events.removeEventListener(victim);       // and the one after it gets nothing
        events.addCustomEventListener("go", [&](const EventCustom&) { log += "added "; });
    });
    victim = events.addCustomEventListener("go", [&](const EventCustom&) { log += "victim "; });
    events.dispatchCustomEvent("go");
    events.dispatchCustomEvent("go");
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
    h.director().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create("ping", [&](const EventCustom&) { ++heard; }), node.get());
    h.director().getEventDispatcher().dispatchCustomEvent("ping");
    scene->addChild(node);
    h.director().getEventDispatcher().dispatchCustomEvent("ping");
    node->removeFromParent(false);
    h.director().getEventDispatcher().dispatchCustomEvent("ping");
    EXPECT_EQ(heard, 1);
}

TEST(EngineEvents, EscapeIsTheBackKeyAndTextReachesKeyboardListeners)
{
    EngineHarness h;
    auto scene = h.runEmptyScene();
    std::string log;
    auto keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&](KeyCode k) { log += k == KeyCode::Back ? "back " : "other "; };
    keys->onTextInput = [&](const std::string& text) { log += "text:" + text + " "; };
    h.director().getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, scene.get());
    h.back();
    h.typeText("héllo");
    h.director().queueKey(KeyCode::Back, false);  // queued input waits for the next frame
    EXPECT_EQ(log, "back text:héllo ");
    h.stepFrame();
    EXPECT_EQ(log, "back text:héllo back ");
}
