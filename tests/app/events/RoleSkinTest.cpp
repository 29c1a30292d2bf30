// The role-skin item on the real main scene against the demo world: the picker
// from the bag's skin row, the skin screen with its action, its next caption
// and path and the confirm popup's follow-up, the way in by navigation code
// 90, and what each way's close does.
#include "app/core/state/AppGlobals.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/events/skins/ActChristmasCtrl.h"
#include "app/events/skins/ActChristmasUseCtrl.h"
#include "app/frame/HomeCtrl.h"
#include "app/items/BagCtrl.h"
#include "app/items/support/ItemsWorld.h"
#include "app/widgets/card/DetailInfoCell.h"
#include "app/widgets/face/FaceButton.h"
#include "app/widgets/item/EquipCell.h"
#include "app/widgets/shop/MallTypeCell.h"
#include "engine/core/NodeQuery.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEvent.h"
#include "engine/events/NamedEventListener.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "harness/RecordedRequests.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

namespace {

using apptest::param;

// Drives the skin picker and the skin screen through a running app with a fake server, and judges
// them by the requests recorded, the captions shown and the events sent. The fixture's lookups
// read whichever controller tops the main scene's modal stack, so a test opens something, waits
// for its request and lets time pass before it looks. Requests to one path pile up over a test, so
// counts are taken before a tap and compared after it. Refresh events are gathered only from the
// moment a test starts listening.
class RoleSkin : public itemstest::ItemsWorld {
protected:
    // The listener's callback captures this fixture and writes to refreshes, so it has to leave
    // the dispatcher before the members go. A test that never listened holds a null pointer here
    // and skips the removal.
    ~RoleSkin() override
    {
        if (m_listener)
            app.runtime().getEventDispatcher().removeEventListener(m_listener);
    }

    [[nodiscard]] ActChristmasCtrl* picker() const
    {
        // The modal count doubles as the index of the top controller: with one modal shown it asks
        // for view 1. The cast gives null when another type is on top, and the raw pointer does
        // not keep the controller alive after a dismissal.
        return dynamic_cast<ActChristmasCtrl*>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get());
    }
    [[nodiscard]] ActChristmasUseCtrl* skinScreen() const
    {
        // The same lookup as picker() with another target type, so on any given stack at least one
        // of the two answers null and a test can tell which screen is showing.
        return dynamic_cast<ActChristmasUseCtrl*>(
            main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get());
    }
    [[nodiscard]] fakeserver::Json last(const std::string& path) const
    {
        return apptest::lastTo(app, path);
    }
    [[nodiscard]] static size_t effects(ActChristmasUseCtrl& screen)
    {
        // Looks at direct children only; the comparison adds 1 for a match and 0 otherwise, so two
        // effects at once would show as 2.
        size_t count = 0;
        for (const auto& child : screen.getChildren())
            count += child->getName() == "useEffect";
        return count;
    }
    [[nodiscard]] static std::string caption(ActChristmasUseCtrl& screen)
    {
        auto* label = engine::NodeQuery::findByClass(*screen.actionButton(), "Label");
        return label ? static_cast<engine::Label*>(label)->getString() : std::string("<none>");
    }
    // Taps the action button and waits for the request to `path`.
    void act(ActChristmasUseCtrl& screen, const std::string& path)
    {
        // Counted before the tap, so an earlier request to the same path cannot satisfy the wait
        // below.
        const size_t asked = requestsTo(path);
        app.tap(*screen.actionButton());
        // A failed ASSERT leaves act() only; the calling test carries on with its next line.
        ASSERT_TRUE(waitForRequests(path, asked + 1)) << path;
        app.advance(0.1);
    }
    void listenForDetailRefresh()
    {
        m_listener = app.runtime().getEventDispatcher().addCustomEventListener(
            MY_CUSTOM_EVENT::need_refresh_detail, [this](const engine::NamedEvent& event) {
                const auto* data = event.data<std::string>();
                refreshes.push_back(data ? *data : std::string("<none>"));
            });
    }
    // The skin screen opened by navigation code 90 from the home.
    ActChristmasUseCtrl* openByCode()
    {
        open();
        const size_t asked = requestsTo("/card/role_skin_info");
        // The navigation data names the skin skin_id, while the request that follows carries it as
        // skin_bid.
        HomeCtrl::live()->executeAction(Json{{"action", 2}, {"url", 90}, {"bid", 6001}, {"skin_id", 103}});
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. Callers check the returned pointer for null instead.
        EXPECT_TRUE(waitForRequests("/card/role_skin_info", asked + 1));
        app.advance(0.2);
        return skinScreen();
    }

    // Payloads of the refresh events in order of arrival.
    std::vector<std::string> refreshes;

private:
    // Null until listenForDetailRefresh() runs; kept so that the destructor can unregister exactly
    // this listener.
    std::shared_ptr<engine::NamedEventListener> m_listener;
};

TEST_F(RoleSkin, FromTheBagThePickerOpensTheSkinScreenWhoseCloseAsksForTheBagOnce)
{
    open();
    TabBarController::setSelectedIndex(5);
    ASSERT_TRUE(waitForRequests("/bag/mylist", 1));
    app.advance(0.2);
    BagCtrl& bag = *BagCtrl::live();
    // SIZE_MAX stands for "not found" and is ruled out before the value is used as a cell index,
    // since table cells and bag rows share their numbering.
    size_t skinRow = SIZE_MAX;
    for (size_t i = 0; i < BagCtrl::live()->rows().size(); ++i)
        if (readInt(BagCtrl::live()->rows()[i], "bid") == 103)
            skinRow = i;
    ASSERT_NE(skinRow, SIZE_MAX);
    auto* row = dynamic_cast<MallTypeCell*>(bag.tableView()->cellAtIndex(skinRow));
    ASSERT_NE(row, nullptr);
    app.tap(*row->rightButton());
    ASSERT_TRUE(waitForRequests("/card/choose_card_list_skin_role", 1));
    app.advance(0.2);

    ActChristmasCtrl* chooser = picker();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(param(last("/card/choose_card_list_skin_role"), "bid"), "103");
    EXPECT_EQ(param(last("/card/choose_card_list_skin_role"), "cid"), "1003");
    ASSERT_EQ(chooser->tableView()->numberOfCells(), 2u);
    EXPECT_EQ(chooser->infoLabel()->getString(), "");
    auto* card = dynamic_cast<EquipCell*>(chooser->tableView()->cellAtIndex(1));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->titleLabel()->getString(), "Bran");
    app.tap(*card->faceButton());   // a face tap does nothing here
    app.advance(0.2);
    EXPECT_EQ(picker(), chooser);

    app.tap(*card->rightButton());
    ASSERT_TRUE(waitForRequests("/card/role_skin_info", 1));
    app.advance(0.2);
    // The two ids come from different places: 6002 is the card picked in the list, 103 is still
    // the bag row's item.
    EXPECT_EQ(param(last("/card/role_skin_info"), "bid"), "6002");
    EXPECT_EQ(param(last("/card/role_skin_info"), "skin_bid"), "103");
    // One modal, not two: the skin screen has taken the picker's place rather than being stacked
    // on it.
    EXPECT_EQ(main->modalCount(), 1u) << "the picker is gone";
    ActChristmasUseCtrl* screen = skinScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getContentSize().height, 900);
    EXPECT_NE(engine::NodeQuery::findByName(*screen, "skinDetail"), nullptr);
    EXPECT_NE(engine::NodeQuery::findByName(*screen, "needCount"), nullptr);
    EXPECT_NE(engine::NodeQuery::findByName(*screen, "haveCount"), nullptr);
    EXPECT_EQ(caption(*screen), "使用");

    // One action: the effect plays, and the answer's caption and path serve the next tap.
    act(*screen, "/card/do_use_skin");
    EXPECT_EQ(param(last("/card/do_use_skin"), "bid"), "6002");
    EXPECT_EQ(param(last("/card/do_use_skin"), "skin_bid"), "103");
    EXPECT_EQ(effects(*screen), 1u);
    EXPECT_EQ(caption(*screen), "卸下");
    // Caption and path change together, so the button now says and does the opposite of what it
    // did before the tap.
    EXPECT_EQ(screen->btnUrl(), "/card/remove_skin");

    // The next path asks for a confirmation; its follow-up on the kept path redraws the screen.
    act(*screen, "/card/remove_skin");
    auto* confirm = app.findByText("确定");
    ASSERT_NE(confirm, nullptr);
    app.tap(*confirm);
    // The first request to this path came from the button and the second comes from the popup, so
    // the total to wait for is 2.
    ASSERT_TRUE(waitForRequests("/card/remove_skin", 2));
    app.advance(0.2);
    EXPECT_EQ(param(last("/card/remove_skin"), "sure"), "1");
    EXPECT_EQ(caption(*screen), "再次使用");
    EXPECT_EQ(screen->btnUrl(), "/card/do_use_skin");

    // Registered only now, so that the events counted belong to the close alone.
    listenForDetailRefresh();
    const size_t lists = requestsTo("/bag/mylist");
    app.tap(*itemstest::backButtonOf(*screen));
    ASSERT_TRUE(waitForRequests("/bag/mylist", lists + 1));
    // Half a second beyond the first list request gives a duplicate time to appear before the
    // count is compared.
    app.advance(0.5);
    EXPECT_EQ(requestsTo("/bag/mylist"), lists + 1);
    EXPECT_EQ(main->modalCount(), 0u);
    EXPECT_TRUE(refreshes.empty());
}

TEST_F(RoleSkin, AnEmptyPickerListShowsTheInfoAndClosingThePickerRunsNoCallback)
{
    open();
    int closes = 0;
    // The callback handed to the picker counts its runs; dismissing the picker without choosing a
    // card must leave the count at 0.
    main->presenModelViewCtrl(BaseCtrl::create<ActChristmasCtrl>(Json{{"bid", 999}, {"cid", 1}}, [&] { ++closes; }));
    ASSERT_TRUE(waitForRequests("/card/choose_card_list_skin_role", 1));
    app.advance(0.2);
    ASSERT_NE(picker(), nullptr);
    EXPECT_EQ(picker()->tableView()->numberOfCells(), 0u);
    EXPECT_EQ(picker()->infoLabel()->getString(), "没有可以换装的卡牌");
    main->dismissModelViewCtrl();
    app.advance(0.3);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(ActChristmasCtrl::live(), nullptr);
}

TEST_F(RoleSkin, ByNavigationCodeTheActionCarriesTheCardAloneAndClosingTellsTheCardDetail)
{
    ActChristmasUseCtrl* screen = openByCode();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(param(last("/card/role_skin_info"), "bid"), "6001");
    EXPECT_EQ(param(last("/card/role_skin_info"), "skin_bid"), "103");
    EXPECT_EQ(screen->getContentSize().height, 900);
    ASSERT_NE(engine::NodeQuery::findByName(*screen, "skinDetail"), nullptr);
    EXPECT_EQ(DetailInfoCell::hideTraining(), 0) << "a card detail underneath keeps its training button";
    act(*screen, "/card/do_use_skin");
    EXPECT_EQ(param(last("/card/do_use_skin"), "bid"), "6001");
    EXPECT_EQ(param(last("/card/do_use_skin"), "skin_bid"), "<none>");

    listenForDetailRefresh();
    const size_t lists = requestsTo("/bag/mylist");
    // Dismissed through the scene instead of the back button, so the notice is shown not to depend
    // on that button being tapped.
    main->dismissModelViewCtrl();
    app.advance(0.3);
    EXPECT_EQ(refreshes, (std::vector<std::string>{"3"}));
    EXPECT_EQ(requestsTo("/bag/mylist"), lists);
}

TEST_F(RoleSkin, AnswersThatLackPartsAndFollowUpsOnOtherPaths)
{
    ActChristmasUseCtrl* screen = openByCode();
    ASSERT_NE(screen, nullptr);
    // Kept as an identity: the same pointer later means the body was left alone, a different one
    // that it was rebuilt.
    engine::Node* body = screen->bodyNode();

    // No card: the body and the kept path stay; the effect still plays.
    screen->update(RoleSkinInfo::from(Json{{"btn_url", "/x/y"}}));
    EXPECT_EQ(screen->bodyNode(), body);
    EXPECT_EQ(screen->btnUrl(), "/card/do_use_skin");
    EXPECT_EQ(effects(*screen), 1u);

    // A follow-up on another path is ignored; on the kept path (by name or as given) it redraws.
    const Json redrawn{{"card_info", {{"name", "Aria"}}}, {"btn_url", "card_do_use_skin"}, {"btn_name", "换上"}};
    // The answer names its next path by entry, card_do_use_skin, while the follow-ups arrive under
    // the literal path /card/do_use_skin.
    screen->requestFinishAlertCallback(redrawn, "/card/other");
    EXPECT_EQ(screen->bodyNode(), body);
    screen->requestFinishAlertCallback(redrawn, "/card/do_use_skin");
    EXPECT_NE(screen->bodyNode(), body);
    EXPECT_EQ(caption(*screen), "换上");
    body = screen->bodyNode();
    // After the first redraw the kept path is the entry's name, so this call matches only if the
    // entry is resolved to its path before comparing.
    screen->requestFinishAlertCallback(redrawn, "/card/do_use_skin");   // the entry's path
    EXPECT_NE(screen->bodyNode(), body);

    // A card whose name, stat row and skin section title are far longer than their slots.
    const Json longCard{{"card_info",
                         {{"name", std::string(8000, 'N')},
                          {"base", Json::array({{{"title", std::string(8000, 'T')}, {"content", std::string(8000, 'C')}}})},
                          {"skin_info", {{"type", 2}, {"title", std::string(8000, 'S')}, {"content", "c"}}}}}};
    screen->requestFinishAlertCallback(longCard, "/card/do_use_skin");
    // Each letter fills one slot, so a search for kNameChars - 1 copies plus the ellipsis shows
    // which slot was cut and that the ellipsis counts towards the limit.
    for (const char c : {'N', 'T', 'C', 'S'})
        EXPECT_NE(engine::NodeQuery::findByText(*screen->bodyNode(), std::string(display::kNameChars - 1, c) + "\u2026"),
                  nullptr)
            << c << " is cut to its slot";

    // The paths an action may name: a literal path or an entry is sent, anything else is not.
    struct Case {
        const char* url;
        const char* sent;   // the path that reaches the server; "" for none
    };
    // The third case differs from the first only by its missing leading slash, and that alone
    // keeps it from being sent.
    const Case cases[]{{"/card/do_use_skin", "/card/do_use_skin"},
                       {"card_do_use_skin", "/card/do_use_skin"},
                       {"card/do_use_skin", ""},
                       {"http://x/y", ""},
                       {"", ""}};
    for (const Case& c : cases) {
        screen->loadUi(RoleSkinInfo::from(Json{{"card_info", {{"name", "Aria"}}}, {"btn_url", c.url}}));
        const size_t before = app.requests().size();
        app.tap(*screen->actionButton());
        // Long enough for an unwanted request to show up in the cases that expect none.
        app.advance(0.5);
        if (*c.sent) {
            // Fatal, so that back() below is read only when this tap has really added a request.
            ASSERT_EQ(app.requests().size(), before + 1) << c.url;
            EXPECT_EQ(app.requests().back()["path"], c.sent) << c.url;
        } else {
            EXPECT_EQ(app.requests().size(), before) << c.url;
        }
    }

    // The help link lays the tooltip over the screen with the player's skin note.
    USER_DATA()["role_skin_ps"] = "时装说明";
    app.tap(*screen->helpLink());
    app.advance(0.1);
    auto* tip = engine::NodeQuery::findByName(*screen, "skinHelpTip");
    ASSERT_NE(tip, nullptr);
    EXPECT_NE(app.findByText("时装说明"), nullptr);
}

}  // namespace
