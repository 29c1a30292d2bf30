// The demo world from the title screen into the markets through a server popup's
// navigation action, then through the three tabs of the real frame, as a player goes.
#include "app/core/login/LoginWorld.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/items/ResolveEquipCtrl.h"
#include "app/shops/market/BaoxiangCell.h"
#include "app/shops/market/GoldCoinView.h"
#include "app/shops/market/MarketCtrl.h"
#include "app/shops/market/MysteryMarketView.h"
#include "app/shops/market/StarMarketView.h"
#include "app/shops/support/MallWorld.h"
#include "app/widgets/shop/MallTypeCell.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEventListener.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/views/TableView.h"
#include "harness/LoggedInWorld.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using logintest::kBound;

// Fixture that walks a logged-in player to the market frame and gives the tests its parts.
// loginToStarMarket() logs in, calls openFromPopup() and waits for the star list; tapTab() then
// moves between tabs. The pointers these helpers return own nothing, so they are good only while
// the frame or view they point into is still open.
class MarketDemoFlow : public apptest::LoggedInWorld<> {
protected:
    explicit MarketDemoFlow(AppHarness::Options options = AppHarness::demoWorld()) : LoggedInWorld(std::move(options))
    {
        // Registered in the constructor, so refreshEvents counts from before the login. The
        // handler captures `this`, which is why the destructor has to remove it.
        m_listener = app.runtime().getEventDispatcher().addCustomEventListener(
            MY_CUSTOM_EVENT::need_refresh_stuff, [this](const engine::NamedEvent&) { ++refreshEvents; });
    }
    // The base class still holds `app` while this body runs, so the dispatcher can be reached
    // here.
    ~MarketDemoFlow() override { app.runtime().getEventDispatcher().removeEventListener(m_listener); }

    // Looks up the controller whose index equals the number of open modals, so with one modal it
    // asks for index 1. Null means no main scene yet or some other screen at that index; the tests
    // read null as "the frame is closed".
    MarketCtrl* market() const
    {
        return main ? dynamic_cast<MarketCtrl*>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get())
                    : nullptr;
    }
    // The popup's "Go" runs code 3 with the Star crown's target.
    MarketCtrl* openFromPopup()
    {
        // The reply handler does nothing: the popup is recognised by its "Go" text alone.
        main->sendRequest("/demo/market_target", [](const Json&) {});
        if (!app.runUntil([&] { return app.findByText("Go") != nullptr; }, kBound))
            return nullptr;
        app.advance(0.3);
        app.tap(*app.findByText("Go"));
        // The result of this wait is not checked, because a timeout leaves market() null and the
        // caller gets that null.
        app.runUntil([&] { return market() != nullptr; }, kBound);
        app.advance(0.2);
        return market();
    }
    // Logs in and opens the frame from the popup on the star market, its list drawn.
    StarMarketView* loginToStarMarket(MarketCtrl*& frame)
    {
        // A failed login returns before `frame` is written, so callers start it at null.
        if (!logIn(1, true, 0.3))
            return nullptr;
        frame = openFromPopup();
        auto* star = frame ? dynamic_cast<StarMarketView*>(frame->currentView()) : nullptr;
        // goodsTable() is null until the list is built, and the tests read its cells straight
        // after this returns.
        if (!star || !app.runUntil([&] { return star->goodsTable() != nullptr; }, kBound))
            return nullptr;
        app.advance(0.2);
        return star;
    }
    // Taps tab `index` (from 1) of the frame's strip.
    void tapTab(MarketCtrl& frame, int index)
    {
        // The tabs are the MenuItemImage nodes under the strip in child order, so tab 3 is
        // items[2]. `index` must be 1 or more, as the size check guards only the upper end. A
        // failed ASSERT leaves just this helper, not the test, so each caller checks currentView()
        // afterwards.
        std::vector<engine::Node*> items;
        collectItems(*frame.segmentBar(), items);
        ASSERT_GE(items.size(), static_cast<size_t>(index));
        app.tap(*items[static_cast<size_t>(index) - 1]);
        app.advance(0.3);
    }
    // Depth first, each node before its own children, so items nested at any depth are found in a
    // stable order.
    static void collectItems(engine::Node& node, std::vector<engine::Node*>& items)
    {
        for (const auto& child : node.getChildren()) {
            if (dynamic_cast<engine::MenuItemImage*>(child.get()))
                items.push_back(child.get());
            collectItems(*child, items);
        }
    }
    // Gives an empty string when no request is recorded for `path`, so a comparison fails with a
    // readable message.
    [[nodiscard]] std::string lastParam(const std::string& path, const std::string& name) const
    {
        const auto last = lastTo(path);
        return last.is_null() ? std::string() : apptest::param(last, name);
    }

    // Never reset: a test that closes the frame twice compares with the running total.
    int refreshEvents = 0;

private:
    // Kept so that the destructor can remove exactly this listener.
    std::shared_ptr<engine::NamedEventListener> m_listener;
};

// One session from start to end, so the steps depend on their order: the "/shop/buy" count runs 1,
// 2, 3 over the star, gold and mystery purchases, and refreshEvents reaches 1 at the first close
// and 2 at the second.
TEST_F(MarketDemoFlow, ThePopupsCodeThreeActionBuysThroughTheThreeMarketsAndTheGetGoldButtonLeaves)
{
    // The star market on the Star crown: its row lit and in view, then bought.
    MarketCtrl* frame = nullptr;
    auto* star = loginToStarMarket(frame);
    ASSERT_NE(star, nullptr) << "code 3 opens the star market";
    // Cells count from 0, so this is the third row.
    auto* crown = dynamic_cast<MallTypeCell*>(star->goodsTable()->cellAtIndex(2));
    ASSERT_NE(crown, nullptr) << "row 310 is in view";
    EXPECT_EQ(readInt(field(field(crown->faceButton()->data, "cellData"), "face"), "light"), 1);
    EXPECT_EQ(crown->limitLabel()->getString(), "Today 0/1");
    EXPECT_TRUE(malltest::priceShows(*crown, "uiHome/ico_star.png")) << "star goods cost stars";
    app.tap(*crown->rightButton());
    // Both conditions are needed: the request count rises while the reply may still be pending,
    // and waiting() covers the rest.
    ASSERT_TRUE(app.runUntil([&] { return requestCount("/shop/buy") == 1 && !star->waiting(); }, kBound));
    app.advance(0.2);
    EXPECT_EQ(lastParam("/shop/buy", "from"), "3");
    EXPECT_EQ(lastParam("/shop/buy", "shop_id"), "310");
    // Fetched again, since handling the reply may have put another cell in this place.
    crown = dynamic_cast<MallTypeCell*>(star->goodsTable()->cellAtIndex(2));
    ASSERT_NE(crown, nullptr);
    EXPECT_EQ(crown->limitLabel()->getString(), "Today 1/1") << "the reply's row in its place";
    EXPECT_EQ(star->starLabel()->getString(), "40") << "the counter follows v_money4";

    // The gold-coin tab opens its tree on the same target; a purchase sends from 2.
    tapTab(*frame, 1);
    auto* gold = dynamic_cast<GoldCoinView*>(frame->currentView());
    ASSERT_NE(gold, nullptr);
    ASSERT_TRUE(app.runUntil([&] { return !gold->categories().empty(); }, kBound));
    app.advance(0.2);
    // Nothing in the tree was tapped: the third category and its sub-entry 31 are open from the
    // popup's target alone.
    EXPECT_TRUE(gold->categories()[2].open);
    EXPECT_EQ(gold->selectedSub(), "31");
    auto* chest = dynamic_cast<BaoxiangCell*>(gold->goodsTable()->cellAtIndex(1));
    ASSERT_NE(chest, nullptr);
    app.tap(*chest->buyButton());
    ASSERT_TRUE(app.runUntil([&] { return requestCount("/shop/buy") == 2 && !gold->waiting(); }, kBound));
    EXPECT_EQ(lastParam("/shop/buy", "from"), "2");
    // The same shop_id as the star purchase, so only `from`, 3 there and 2 here, tells the two
    // markets apart.
    EXPECT_EQ(lastParam("/shop/buy", "shop_id"), "310");

    // Closing tells the screens beneath once; the reopened frame reads the stored catalogue.
    app.tap(*frame->closeButton());
    app.advance(0.3);
    EXPECT_EQ(market(), nullptr);
    // Two purchases were made in this frame, yet closing it sends a single event.
    EXPECT_EQ(refreshEvents, 1);
    frame = openFromPopup();
    ASSERT_NE(frame, nullptr);
    tapTab(*frame, 1);
    gold = dynamic_cast<GoldCoinView*>(frame->currentView());
    ASSERT_NE(gold, nullptr);
    ASSERT_TRUE(app.runUntil([&] { return !gold->categories().empty(); }, kBound));
    // The count covers the whole test, so 1 is the fetch made by the first opening.
    EXPECT_EQ(requestCount("/shop/market_gold"), 1u) << "no second fetch";

    // The mystery tab: the countdown runs, a refresh floats the diamonds spent, a purchase greys its row.
    tapTab(*frame, 3);
    auto* mystery = dynamic_cast<MysteryMarketView*>(frame->currentView());
    ASSERT_NE(mystery, nullptr);
    ASSERT_TRUE(app.runUntil([&] { return mystery->timeLabel() != nullptr; }, kBound));
    // Copied as a string, because the label is read again after the clock has moved by just over a
    // second.
    const std::string before = mystery->timeLabel()->getString();
    app.advance(1.05);
    EXPECT_NE(mystery->timeLabel()->getString(), before) << "counting down";
    auto* offer = dynamic_cast<BaoxiangCell*>(mystery->goodsTable()->cellAtIndex(0));
    ASSERT_NE(offer, nullptr);
    app.tap(*offer->buyButton());
    ASSERT_TRUE(app.runUntil([&] { return requestCount("/shop/buy") == 3 && !mystery->waiting(); }, kBound));
    app.advance(0.2);
    EXPECT_EQ(lastParam("/shop/buy", "from"), "4");
    EXPECT_EQ(readInt(mystery->rows()[0], "disable"), 1) << "the bought row is greyed";
    app.tap(*mystery->refreshButton());
    ASSERT_TRUE(app.runUntil([&] { return mystery->floatingChange() != nullptr; }, kBound));
    EXPECT_EQ(lastParam("/shop/market_x", "refresh"), "1");
    app.advance(2);

    // Get gold: the frame closes with its one event, and the dismantle screen is pushed.
    app.tap(*mystery->getGoldButton());
    app.advance(0.3);
    EXPECT_EQ(market(), nullptr);
    // One from the first close and one from this one, which follows the mystery purchase.
    EXPECT_EQ(refreshEvents, 2);
    EXPECT_NE(dynamic_cast<ResolveEquipCtrl*>(TabBarController::getTopCtrl().get()), nullptr);
}

}  // namespace

namespace {

// A purchase answered after the player left its tab is still counted for the frame,
// and a second tap inside the pending purchase buys nothing more.
TEST_F(MarketDemoFlow, APurchaseAnsweredAfterATabSwitchStillRefreshesTheScreensBeneath)
{
    // Once the tab changes, `star` and `crown` point into a freed view, so the steps after the
    // switch use only `frame` and market().
    MarketCtrl* frame = nullptr;
    auto* star = loginToStarMarket(frame);
    ASSERT_NE(star, nullptr);
    auto* crown = dynamic_cast<MallTypeCell*>(star->goodsTable()->cellAtIndex(2));
    ASSERT_NE(crown, nullptr);

    // Must come before the tap, or the reply could arrive before the second tap and the tab
    // switch.
    app.holdReplies("/shop/buy");
    app.tap(*crown->rightButton());
    ASSERT_TRUE(app.runUntil([&] { return requestCount("/shop/buy") == 1; }, kBound));
    app.advance(0.3);
    app.tap(*crown->rightButton());
    app.advance(0.3);
    // Time was advanced after the second tap, so a second request would have been counted by now.
    EXPECT_EQ(requestCount("/shop/buy"), 1u) << "one purchase for a double tap";
    tapTab(*frame, 1);   // the star view is freed with its purchase pending
    ASSERT_NE(dynamic_cast<GoldCoinView*>(frame->currentView()), nullptr);
    app.releaseReplies("/shop/buy");
    app.advance(0.3);
    app.tap(*frame->closeButton());
    app.advance(0.3);
    EXPECT_EQ(market(), nullptr);
    EXPECT_EQ(refreshEvents, 1) << "the purchase is counted for the frame";
}

// Twelve star-market rows, so that the list scrolls under the header.
fakeserver::Json twelveStarRows()
{
    // Rows get shop_id 401 to 412, each priced at 10, against a star_num of 120.
    fakeserver::Json list = fakeserver::Json::array();
    for (int i = 1; i <= 12; ++i)
        list.push_back({{"shop_id", 400 + i},
                        {"type", 3},
                        {"name", "Row " + std::to_string(i)},
                        {"face", {{"type", 9}, {"ico", 1003}, {"sort", 2}}},
                        {"money", {{"type", 10}, {"num", 10}}},
                        {"btn_bg", "Exchange"}});
    // Replaces the reply of this one path.
    return {{"routes",
             {{{"path", "/shop/market_star"},
               {"reply", {{"body", {{"ok", 1}, {"data", {{"star_num", 120}, {"list", list}}}}}}}}}}};
}

// The routes go in through the harness options, so they are in place before any login.
class TwelveStarRows : public MarketDemoFlow {
protected:
    TwelveStarRows() : MarketDemoFlow(AppHarness::demoWorldWith({twelveStarRows()})) {}
};

// The drag puts a row's buy button under the header, the overlap is proved from the boxes, and
// then the header is tapped. Without that proof, zero purchases would say nothing.
TEST_F(TwelveStarRows, ATapOnTheHeaderBuysNoRowScrolledUnderIt)
{
    MarketCtrl* frame = nullptr;
    auto* star = loginToStarMarket(frame);
    ASSERT_NE(star, nullptr);
    engine::TableView& table = *star->goodsTable();
    auto* panel = app.findByName("goodsPanel");
    ASSERT_NE(panel, nullptr);
    // Serves twice: its centre is where the drag starts, and later it bounds the rows that count
    // as in sight.
    const engine::Rect box = panel->getWorldBoundingBox();
    const engine::Vec2 from{box.midX(), box.midY()};
    // Up 120 and held still before the release, so the list does not glide on.
    app.press(from);
    // Thirty steps of 4 make 120: step 1 moves to y + 4, step 30 to y + 120, the same point as the
    // release below. This `frame` is a step counter that hides the outer pointer inside the loop.
    for (int frame = 1; frame <= 30; ++frame) {
        app.stepFrame();
        app.move({from.x, from.y + 4.0f * static_cast<float>(frame)});
    }
    app.advance(0.3);
    app.release({from.x, from.y + 120});
    app.advance(1);
    auto* header = app.findByText("用星星兑换珍稀道具");
    ASSERT_NE(header, nullptr);
    const engine::Rect headerBox = header->getWorldBoundingBox();
    const engine::Vec2 headerCentre{headerBox.midX(), headerBox.midY()};
    bool rowUnderHeader = false;
    // A row without a cell casts to null and is skipped. The boxes are world positions read after
    // the scroll.
    for (size_t i = 0; i < 12; ++i)
        if (auto* row = dynamic_cast<MallTypeCell*>(table.cellAtIndex(i)); row && row->rightButton())
            rowUnderHeader = rowUnderHeader || row->rightButton()->getWorldBoundingBox().containsPoint(headerCentre);
    ASSERT_TRUE(rowUnderHeader) << "a row's buy button lies under the header line";
    app.tap(*header);
    app.advance(0.3);
    EXPECT_EQ(requestCount("/shop/buy"), 0u) << "the header is not a buy button";

    // A row in sight still buys.
    MallTypeCell* inSight = nullptr;
    // Takes the first row whose button centre lies inside the panel, which leaves out rows
    // scrolled beyond its edges.
    for (size_t i = 0; i < 12 && !inSight; ++i)
        if (auto* row = dynamic_cast<MallTypeCell*>(table.cellAtIndex(i)); row && row->rightButton()) {
            const engine::Rect button = row->rightButton()->getWorldBoundingBox();
            if (box.containsPoint({button.midX(), button.midY()}))
                inSight = row;
        }
    ASSERT_NE(inSight, nullptr);
    app.tap(*inSight->rightButton());
    // The control case: buying still works after the drag, so the zero above is down to the
    // header.
    ASSERT_TRUE(app.runUntil([&] { return requestCount("/shop/buy") == 1; }, kBound));
}

}  // namespace
