// Equipment strengthening on the real modal stack against the demo world: the
// level cap, taps before and after the info reply, the in-place redraw and the
// events of closing.
#include "app/core/state/AppGlobals.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/items/EquipDetailCtrl.h"
#include "engine/core/NodeQuery.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEvent.h"
#include "engine/events/NamedEventListener.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItemImage.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/MoneyNode.h"
#include "app/items/support/HookRecordingFrame.h"
#include "app/items/support/ItemsWorld.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using apptest::param;

// The card_info of a piece of equipment as the info and strengthening replies carry it; bid, level
// and stat lines vary, the rest is fixed.
fakeserver::Json record(int bid, int level, fakeserver::Json base)
{
    return {{"type", 3}, {"bid", bid}, {"ico", 101}, {"sort", 2}, {"name", "Blade"}, {"level", level},
            {"level_max", 60}, {"apt", 7}, {"need_money1", 100}, {"base", std::move(base)}};
}

// The equipment with a name far longer than its plate.
fakeserver::Json longNamed(fakeserver::Json equipment)
{
    // The parameter is a copy, so the record given by the caller keeps its short name.
    equipment["name"] = std::string(8000, 'B');
    return equipment;
}

// 7398 whose info fails; 7397, long-named, with three lines (the third far longer than its
// slot) whose strengthening answers one, itself long.
fakeserver::Json panels()
{
    using J = fakeserver::Json;
    const J three = J::array({{{"title", "A"}, {"content", "+1"}}, {{"title", "B"}, {"content", "+2"}},
                              {{"title", std::string(8000, 'T')}, {"content", std::string(8000, 'V')}}});
    // One line against the three above: the redraw after strengthening meets fewer lines than the
    // panel has labels.
    const J one = J::array({{{"title", "A"}, {"content", std::string(8000, 'W')}}});
    J routes = J::array();
    // The routes are told apart by bid, so 7398 and 7397 get these answers while a test with
    // another bid, such as 7301, is not matched by them.
    routes.push_back({{"path", "/card/card_upequip_info"}, {"params", {{"bid", "7398"}}},
                      {"reply", {{"body", {{"ok", 0}, {"msg", {{"type", 1}, {"content", "no"}}}}}}}});
    routes.push_back({{"path", "/card/card_upequip_info"}, {"params", {{"bid", "7397"}}},
                      {"reply", {{"body", {{"ok", 1}, {"data", {{"card_info", longNamed(record(7397, 5, three))}}}}}}}});
    routes.push_back({{"path", "/card/do_upequip"}, {"params", {{"bid", "7397"}}},
                      {"reply", {{"body", {{"ok", 1}, {"data", {{"card_info", record(7397, 6, one)}}}}}}}});
    return {{"routes", routes}};
}

// Puts the strengthening panel on the modal stack and records what its closing sets off: hook
// calls in `frame`, refresh events in `events`.
class EquipDetail : public itemstest::ItemsWorld {
protected:
    EquipDetail() : ItemsWorld(panels())
    {
        open();
        // Set after open(), so hook calls made through the context while the main scene opens are
        // not counted.
        app.context().setFrame(frame);
        for (const char* name : {MY_CUSTOM_EVENT::need_refresh_detail, MY_CUSTOM_EVENT::need_refresh_equipList})
            m_listeners.push_back(app.runtime().getEventDispatcher().addCustomEventListener(
                name, [this, name](const engine::NamedEvent& event) {
                    // Written as "name:payload"; an event without a string payload leaves nothing
                    // after the colon.
                    const auto* data = event.data<std::string>();
                    events.push_back(std::string(name) + ":" + (data ? *data : ""));
                }));
    }
    // The listeners capture this fixture, so they are removed before its members go.
    ~EquipDetail() override
    {
        for (const auto& listener : m_listeners)
            app.runtime().getEventDispatcher().removeEventListener(listener);
    }

    // With `wait` false it returns before the info reply is awaited, which lets a test act on a
    // panel that has no record yet.
    EquipDetailCtrl& present(int bid, bool wait = true)
    {
        const size_t asked = requestsTo("/card/card_upequip_info");
        ScreenRegistry::Request request;
        request.args = {{"type", 3}, {"bid", bid}};
        main->presenModelViewCtrl(app.context().screens().create(screen::EquipDetailCtrl, request));
        // The number of modals serves as the index of the topmost one, here the panel just
        // presented.
        auto* panel = dynamic_cast<EquipDetailCtrl*>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get());
        EXPECT_NE(panel, nullptr);
        if (wait) {
            EXPECT_TRUE(waitForRequests("/card/card_upequip_info", asked + 1));
        }
        return *panel;
    }
    // Taps and waits for the strengthening; with `twice`, taps again inside its held reply.
    void tapAndWait(const engine::Node& button, bool twice = false)
    {
        // Holding the reply keeps the first request under way during the second tap; the call
        // gives the number of requests sent, which must be 1.
        if (twice) {
            EXPECT_EQ(app.tapTwiceWhileHeld(button, "/card/do_upequip"), 1u) << "one strengthening for a double tap";
            return;
        }
        const size_t sent = requestsTo("/card/do_upequip");
        app.tap(button);
        EXPECT_TRUE(waitForRequests("/card/do_upequip", sent + 1));
        app.advance(0.2);
    }
    // Taps the first MenuItemImage found in the panel, then lets 0.3 s pass so the hook and the
    // events have come in before the caller checks them.
    void close(EquipDetailCtrl& panel)
    {
        auto* item = itemstest::findIn(panel, "MenuItemImage");
        ASSERT_NE(item, nullptr);
        app.tap(*item);
        app.advance(0.3);
    }

    std::shared_ptr<itemstest::HookRecordingFrame> frame = std::make_shared<itemstest::HookRecordingFrame>();
    std::vector<std::string> events;

private:
    std::vector<std::shared_ptr<engine::NamedEventListener>> m_listeners;
};

// The level line shows the smaller of the player's and the item's cap. An absent one counts as 0
// and therefore wins: 40 against nothing gives "LV 12/0".
TEST_F(EquipDetail, TheCapIsTheSmallerLevelMaxEachZeroWhenAbsent)
{
    struct Case {
        Json player, item;
        const char* line;
    };
    const Case cases[]{
        {40, 60, "LV 12/40"}, {70, 60, "LV 12/60"}, {Json(), 60, "LV 12/0"}, {40, Json(), "LV 12/0"},
        {"40", "60", "LV 12/40"},
    };
    for (const Case& c : cases) {
        // A null here plays the absent player cap, while for the item the key is left out
        // altogether.
        USER_DATA()["level_max"] = c.player;
        Json card{{"level", 12}};
        if (!c.item.is_null())
            card["level_max"] = c.item;
        EXPECT_EQ(EquipDetailCtrl::levelLine(card), c.line) << c.player.dump() << " " << c.item.dump();
    }
}

TEST_F(EquipDetail, ATapBeforeTheInfoSendsNothingAndAFailedInfoLeavesTheButtonsDead)
{
    EquipDetailCtrl& early = present(7301, false);
    // Called directly, not through a tap, so the guard in the method itself is tested, for the
    // single and the automatic kind.
    early.strengthen(false);                           // the reply has not come in yet
    early.strengthen(true);
    EXPECT_TRUE(waitForRequests("/card/card_upequip_info", 1));
    EXPECT_EQ(requestsTo("/card/do_upequip"), 0u);
    main->dismissAllModelViewCtrl();
    app.advance(0.2);

    EquipDetailCtrl& failed = present(7398);
    EXPECT_TRUE(failed.currentRecord().is_null());
    app.tap(*failed.oneButton());
    // Time for a request to go out between the taps, so that each button is tested on its own.
    app.advance(0.4);
    app.tap(*failed.autoButton());
    app.advance(0.4);
    EXPECT_EQ(requestsTo("/card/do_upequip"), 0u);
    // The gold is filled in from a successful info reply, so after a failure it stays empty.
    EXPECT_EQ(failed.goldNode()->valueLabel->getString(), "");
    close(failed);
    EXPECT_TRUE(events.empty()) << "no strengthening, no events";
    // The closing hook runs even without a strengthening; it is the events that depend on a
    // success.
    EXPECT_EQ(frame->count("closeedoequipdetail"), 1u);
}

TEST_F(EquipDetail, SuccessesRedrawInPlaceAndClosingSendsEachEventOnce)
{
    EquipDetailCtrl& panel = present(7301);
    // Lowered once the panel is up; the strengthenings below redraw the line with it, as "LV
    // 13/30".
    USER_DATA()["level_max"] = 30;
    EXPECT_EQ(panel.descLabel()->getString(), "强化提升攻击和防御");
    EXPECT_EQ(panel.goldNode()->valueLabel->getString(), "5000");   // the info reply's userdata
    EXPECT_EQ(panel.costNode()->valueLabel->getString(), "100");
    ASSERT_EQ(panel.valueLabels().size(), 2u);
    // Remembered to compare addresses later: the same node after three strengthenings means the
    // labels were changed in place.
    engine::Node* upper = panel.getChildByName("content")->getChildByName("upperPart");

    tapAndWait(*panel.oneButton());
    // The single button leaves the auto parameter out altogether; the automatic one sends "1".
    EXPECT_EQ(param(app.requests().back(), "auto"), "<none>");
    tapAndWait(*panel.autoButton());
    EXPECT_EQ(param(app.requests().back(), "auto"), "1");
    tapAndWait(*panel.oneButton(), true);
    EXPECT_EQ(param(app.requests().back(), "bid"), "7301");
    EXPECT_EQ(panel.getChildByName("content")->getChildByName("upperPart"), upper) << "not rebuilt";
    EXPECT_EQ(panel.levelLabel()->getString(), "LV 13/30");
    EXPECT_EQ(panel.valueLabels()[0]->getString(), "+52");
    EXPECT_EQ(panel.goldNode()->valueLabel->getString(), "4640");
    EXPECT_EQ(panel.costNode()->valueLabel->getString(), "160");
    EXPECT_TRUE(events.empty()) << "nothing before the close";

    close(panel);
    // Three strengthenings succeeded, yet each event comes once, the detail first and then the
    // list with "2".
    EXPECT_EQ(events, (std::vector<std::string>{"need_refresh_detail:", "need_refresh_equipList:2"}));
    EXPECT_EQ(frame->count("closeedoequipdetail"), 1u);
    EXPECT_EQ(main->modalCount(), 0u);
}

// Stat lines are updated by index, and labels beyond the reply's last line keep their text.
TEST_F(EquipDetail, AShorterBaseLeavesTheOtherLinesAsTheyWere)
{
    EquipDetailCtrl& panel = present(7397);
    ASSERT_EQ(panel.valueLabels().size(), 3u);
    ASSERT_NE(panel.nameLabel(), nullptr);
    // Builds the expected cut text: kNameChars - 1 letters and the ellipsis.
    const auto cut = [](char c) { return std::string(display::kNameChars - 1, c) + "\u2026"; };
    EXPECT_EQ(panel.nameLabel()->getString(), cut('B')) << "cut to its plate";
    EXPECT_NE(engine::NodeQuery::findByText(panel, cut('T')), nullptr) << "a long line title is cut";
    EXPECT_EQ(panel.valueLabels()[2]->getString(), cut('V'));
    // The reply brings a single line, so label 0 changes while labels 1 and 2 keep what the info
    // reply gave them.
    tapAndWait(*panel.oneButton());
    EXPECT_EQ(panel.valueLabels()[0]->getString(), cut('W')) << "the new value, cut";
    EXPECT_EQ(panel.valueLabels()[1]->getString(), "+2");
    EXPECT_EQ(panel.valueLabels()[2]->getString(), cut('V'));
}

}  // namespace
