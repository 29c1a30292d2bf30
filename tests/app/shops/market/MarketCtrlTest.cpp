// The markets modal over the demo world, on the real main scene and modal
// stack: the tab of the frame argument, closing and what it tells the screens
// beneath, the gold-coin market's stored catalogue, its category tree and its
// purchase.
#include "app/core/AppContext.h"
#include "app/core/MarketRefreshView.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/frame/TabBarController.h"
#include "app/shops/market/BaoxiangCell.h"
#include "app/shops/market/GoldCoinView.h"
#include "app/shops/market/MarketCtrl.h"
#include "app/shops/market/MysteryMarketView.h"
#include "app/shops/market/StarMarketView.h"
#include "app/widgets/shop/MallTypeCell.h"
#include "engine/clip/StencilClip.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEventListener.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/shapes/ShapeNode.h"
#include "platform/store/KvStore.h"
#include "quillkit/display/DisplayText.h"

#include "app/core/support/PlaceholderScreens.h"
#include "app/shops/support/MallWorld.h"

#include <gtest/gtest.h>

namespace {

using hometest::kBound;

// A modal view that records the markets' refresh call.
class RecordingRefreshView : public BaseCtrl, public MarketRefreshView {
public:
    [[nodiscard]] const char* className() const override { return "RecordingRefreshView"; }
    // The markets modal makes this call when it closes, with or without a purchase. Counting it
    // apart from the refresh event lets a test tell the two signals apart, since the event needs a
    // purchase.
    void skillDetailCtrlUpdatByBuy() override { ++calls; }
    int calls = 0;
};

// Puts the markets modal on a real main scene. present() opens a frame, gold() waits for its
// goods, and close() shuts it by its button, while the listener counts the refresh events sent
// meanwhile.
class MarketWorld : public malltest::MallWorld {
protected:
    explicit MarketWorld(AppHarness::Options options = AppHarness::demoWorld()) : MallWorld(std::move(options))
    {
        // The callback captures this fixture, so the listener has to be kept and removed before
        // the fixture goes.
        if (auto* runtime = engine::Runtime::instance())
            m_listener = runtime->getEventDispatcher().addCustomEventListener(
                MY_CUSTOM_EVENT::need_refresh_stuff, [this](const engine::NamedEvent&) { ++refreshEvents; });
    }
    ~MarketWorld() override
    {
        // A derived destructor runs before its bases are torn down, so the listener leaves while
        // the base world still stands. The runtime is looked up again instead of being remembered,
        // and nothing is removed when there is none.
        if (auto* runtime = engine::Runtime::instance())
            runtime->getEventDispatcher().removeEventListener(m_listener);
    }

    // The returned reference stays good only while the main scene holds the modal, because the
    // local shared pointer ends here. After a close or a dismissal, call present() again.
    MarketCtrl& present(const Json& args)
    {
        // The main scene opens only if the test has not done so. A test can therefore call open()
        // first and put a modal beneath the market, or change global state, before the frame is
        // created.
        if (!main)
            open();
        auto market = app.context().screens().create(screen::MarketCtrl, {std::nullopt, args});
        main->presenModelViewCtrl(market);
        app.advance(0.1);
        return *dynamic_cast<MarketCtrl*>(market.get());
    }
    // The gold-coin market of a presented frame, once its goods show.
    GoldCoinView& gold(MarketCtrl& market)
    {
        // This helper returns a value, so the ASSERT macros cannot be used in it. EXPECT reports a
        // wrong tab, and the null check in the wait keeps the lambda from reading through a null
        // view.
        auto* view = dynamic_cast<GoldCoinView*>(market.currentView());
        EXPECT_NE(view, nullptr);
        // The goods come either from a request or from the stored text, so the wait looks at the
        // categories and not at the requests.
        EXPECT_TRUE(app.runUntil([&] { return view && !view->categories().empty(); }, kBound));
        app.advance(0.1);
        return *view;
    }
    [[nodiscard]] MarketCtrl* market() const { return modalOf<MarketCtrl>(); }
    // An empty text means that the next opening has to fetch the catalogue. The version is stored
    // under a key of its own.
    [[nodiscard]] std::string storedText()
    {
        return app.context().store().getString(gameSys().KEY_GOLDMARKET_CACHE_TEXT);
    }
    [[nodiscard]] std::string storedVersion()
    {
        return app.context().store().getString(gameSys().KEY_GOLDMARKET_CACHE);
    }
    // Closes by the frame's own button, as a player does. The checks on the refresh event and on
    // the modals beneath depend on this path.
    void close()
    {
        ASSERT_NE(market(), nullptr);
        app.tap(*market()->closeButton());
        app.advance(0.2);
    }
    // Taps the tree entry with this title.
    void tapEntry(GoldCoinView& view, const std::string& title)
    {
        // The tree is a flat list in which an open category is followed by its sub-categories. A
        // negative sub marks the category's own row; otherwise sub is the position within that
        // category's subs.
        const auto& entries = view.entries();
        for (size_t i = 0; i < entries.size(); ++i) {
            const auto& category = view.categories()[entries[i].category];
            const std::string name =
                entries[i].sub < 0 ? category.title : category.subs[static_cast<size_t>(entries[i].sub)].title;
            if (name != title)
                continue;
            auto* cell = view.treeTable()->cellAtIndex(i);
            ASSERT_NE(cell, nullptr) << title;
            app.tap(*cell);
            app.advance(0.2);
            // Leave at once, because the tap can open or close a category and so change the list
            // this loop is walking.
            return;
        }
        ADD_FAILURE() << "no entry " << title;
    }
    // The index is the position among the shown goods, not a shop_id. The result is null when
    // there is no cell at that index or it has another type, so callers check it.
    [[nodiscard]] BaoxiangCell* goodsRow(GoldCoinView& view, size_t index) const
    {
        return dynamic_cast<BaoxiangCell*>(view.goodsTable()->cellAtIndex(index));
    }

    int refreshEvents = 0;

private:
    std::shared_ptr<engine::NamedEventListener> m_listener;
};

TEST_F(MarketWorld, TheFrameArgumentChoosesTheTab)
{
    // No argument means tab 1. Index 1 and 2 choose their own tabs, and the other values tried
    // here, 0 and 5 as well as 3, end on tab 3.
    const struct {
        Json args;
        int tab;
    } cases[] = {{Json(), 1}, {Json{{"index", 1}}, 1}, {Json{{"index", 2}}, 2}, {Json{{"index", 3}}, 3},
                 {Json{{"index", 0}}, 3}, {Json{{"index", 5}}, 3}};
    for (const auto& c : cases) {
        MarketCtrl& frame = present(c.args);
        EXPECT_EQ(frame.currentIndex(), c.tab) << c.args.dump();
        EXPECT_EQ(dynamic_cast<GoldCoinView*>(frame.currentView()) != nullptr, c.tab == 1) << c.args.dump();
        // Each case needs a new frame, since the tab is chosen from the arguments the frame is
        // created with.
        main->dismissAllModelViewCtrl();
        app.advance(0.1);
    }
}

TEST_F(MarketWorld, TheCatalogueIsFetchedOnceAndAgainAfterANewVersion)
{
    gold(present(Json()));
    // The first opening finds no stored text, sends the one request, and leaves both the text and
    // the version "1" in the store for later openings.
    EXPECT_EQ(requestsTo("/shop/market_gold"), 1u);
    EXPECT_EQ(storedVersion(), "1");
    EXPECT_FALSE(storedText().empty());
    close();
    EXPECT_EQ(market(), nullptr);

    GoldCoinView& again = gold(present(Json()));
    EXPECT_EQ(requestsTo("/shop/market_gold"), 1u);     // the stored text serves
    EXPECT_EQ(again.categories().size(), 3u);

    // Another announced version empties the text: the next opening fetches.
    again.sendRequest("/demo/gold_market_version", [](const Json&) {});
    // The callback of that request does nothing, so the text is emptied by the handling of the
    // answer itself. It arrives later, hence the wait before closing; closing sooner could let the
    // next opening still find the old text.
    ASSERT_TRUE(app.runUntil([this] { return storedText().empty(); }, kBound));
    close();
    gold(present(Json()));
    EXPECT_EQ(requestsTo("/shop/market_gold"), 2u);

    // A stored text that does not decode fetches as well.
    close();
    // The text is not empty, so a check for emptiness alone would accept it. The failed decoding
    // has to lead to a request too.
    app.context().store().setString(gameSys().KEY_GOLDMARKET_CACHE_TEXT, "{broken");
    gold(present(Json()));
    EXPECT_EQ(requestsTo("/shop/market_gold"), 3u);
}

TEST_F(MarketWorld, TheTargetOpensItsCategoryAndLightsItsRow)
{
    // A target names its category by cate_id and scate_id or by item_id and subitem_id, and the
    // ids may be numbers or text. An unknown sub-category falls back to the first of its category
    // (99 gives 31), an unknown category to the first of all (77 gives 1 and 11).
    const struct {
        Json target;
        std::string category;
        std::string sub;
    } cases[] = {
        {Json{{"cate_id", 3}, {"scate_id", 31}, {"shop_id", 310}}, "3", "31"},
        {Json{{"item_id", "3"}, {"subitem_id", 31}, {"shop_id", 310}}, "3", "31"},
        {Json{{"cate_id", 3}, {"scate_id", 99}}, "3", "31"},     // an unknown sub-category: the first
        {Json{{"cate_id", 77}}, "1", "11"},                      // an unknown category: the first
        {Json(), "1", "11"},
    };
    for (const auto& c : cases) {
        GoldCoinView& view = gold(present(Json{{"index", 1}, {"args", c.target}}));
        size_t open = 0;
        // Adding the flags counts the open categories. Exactly one must be open, or the check of
        // its id below could pass for one and miss another.
        for (const auto& category : view.categories())
            open += category.open;
        EXPECT_EQ(open, 1u) << c.target.dump();
        for (const auto& category : view.categories())
            if (category.open)
                EXPECT_EQ(category.id, c.category) << c.target.dump();
        EXPECT_EQ(view.selectedSub(), c.sub) << c.target.dump();
        if (c.target.contains("shop_id")) {
            // Shop 310 is the second of the goods in sub-category 31, hence index 1.
            auto* lit = goodsRow(view, 1);
            ASSERT_NE(lit, nullptr);
            // The light mark sits in the copy of the row that the cell holds for drawing. If it
            // went into the stored rows, the row would stay lit each time they are drawn again.
            EXPECT_EQ(readInt(field(field(lit->buyButton()->data, "cellData"), "face"), "light"), 1);
            EXPECT_FALSE(field(view.shownRows()[1], "face").contains("light"));   // the stored row stays
        }
        main->dismissAllModelViewCtrl();
        app.advance(0.1);
    }
}

TEST_F(MarketWorld, CategoryTapsToggleAndSubCategoryTapsShowGoods)
{
    // The first category, Potions, opens by itself with its first sub-category chosen. The tree
    // then has five entries: three categories and the two subs of Potions.
    GoldCoinView& view = gold(present(Json()));
    ASSERT_EQ(view.shownRows().size(), 2u);               // Stamina
    tapEntry(view, "Energy");
    EXPECT_EQ(view.selectedSub(), "12");
    EXPECT_EQ(view.shownRows().size(), 1u);
    // Taken before the second tap, so that an equal count afterwards proves that tapping the
    // selected sub-category sends nothing.
    const size_t requests = app.requests().size();
    tapEntry(view, "Energy");                              // the selected one: nothing
    EXPECT_EQ(view.selectedSub(), "12");
    EXPECT_EQ(app.requests().size(), requests);

    tapEntry(view, "Potions");                             // the open category closes, goods stay
    EXPECT_FALSE(view.categories()[0].open);
    // With no category open only the three category rows are left.
    EXPECT_EQ(view.entries().size(), 3u);
    EXPECT_EQ(view.shownRows().size(), 1u);
    tapEntry(view, "Potions");
    tapEntry(view, "Boxes");                               // a second category closes the first
    EXPECT_FALSE(view.categories()[0].open);
    EXPECT_TRUE(view.categories()[2].open);
    // Three categories and the two subs of Boxes make five again. Had Potions stayed open there
    // would be seven.
    EXPECT_EQ(view.entries().size(), 5u);
    // Opening a category selects nothing. Energy stays selected and its goods stay on show,
    // although its category is now closed, until a sub-category is tapped.
    EXPECT_EQ(view.selectedSub(), "12");
    tapEntry(view, "Chests");
    EXPECT_EQ(view.shownRows().size(), 3u);
}

TEST_F(MarketWorld, APurchaseSendsFromTwoOnceAndClosingTellsTheScreensBeneath)
{
    // The recording modal has to be presented before the market, so that it lies beneath it when
    // the market closes.
    auto beneath = BaseCtrl::create<RecordingRefreshView>();
    open();
    main->presenModelViewCtrl(beneath);
    GoldCoinView& view = gold(present(Json()));

    // The disabled row sends nothing.
    auto* disabled = goodsRow(view, 1);
    ASSERT_NE(disabled, nullptr);
    tapButton(disabled->buyButton());
    EXPECT_EQ(requestsTo("/shop/buy"), 0u);

    // A second tap while the first waits sends nothing.
    auto* row = goodsRow(view, 0);
    ASSERT_NE(row, nullptr);
    // The handler is called twice with no time passing between, so the second call surely meets
    // the first still waiting for its answer.
    view.buyButtonClick(*row->buyButton());
    view.buyButtonClick(*row->buyButton());
    EXPECT_TRUE(view.waiting());
    ASSERT_TRUE(app.runUntil([&] { return !view.waiting(); }, kBound));
    EXPECT_EQ(requestsTo("/shop/buy"), 1u);
    // The value of from tells the markets apart: 2 is the gold-coin market, 3 the star market and
    // 4 the mystery market.
    EXPECT_EQ(lastParam("/shop/buy", "from"), "2");
    EXPECT_EQ(lastParam("/shop/buy", "shop_id"), "110");
    // The purchase only marks the frame. The event goes out when the frame closes, so several
    // purchases need not refresh the screens beneath one by one.
    EXPECT_TRUE(market()->needsRefresh());

    close();
    EXPECT_EQ(refreshEvents, 1);
    EXPECT_EQ(beneath->calls, 1);
    EXPECT_EQ(market(), nullptr);

    // Without a purchase: no event, but the skill modal is asked again.
    present(Json());
    // This is a new frame and its mark starts unset. The event count therefore stays at 1 while
    // the modal beneath is called a second time.
    close();
    EXPECT_EQ(refreshEvents, 1);
    EXPECT_EQ(beneath->calls, 2);
}

TEST_F(MarketWorld, ATabTapRebuildsTheViewAndLoadsAgain)
{
    MarketCtrl& frame = present(Json());
    gold(frame);
    // With the stored text emptied, a rebuilt view has to send a request. Otherwise it would be
    // served from the store and the rebuild would leave no trace in the request count.
    app.context().store().setString(gameSys().KEY_GOLDMARKET_CACHE_TEXT, "");
    // Tab 1 is already the current one. Choosing it again still replaces the view, so the view
    // returned by the first gold() call must not be used after this.
    frame.setSegmentpage(1);
    gold(frame);
    EXPECT_EQ(requestsTo("/shop/market_gold"), 2u);
}

TEST_F(MarketWorld, AStarPurchaseReplacesItsRowAndTheCounterFollowsTheStars)
{
    MarketCtrl& frame = present(Json{{"index", 2}, {"args", {{"shop_id", 310}}}});
    auto* view = dynamic_cast<StarMarketView*>(frame.currentView());
    ASSERT_NE(view, nullptr);
    // The goods table is created only once the list has arrived, so until then the pointer is
    // null.
    ASSERT_TRUE(app.runUntil([&] { return view->goodsTable() != nullptr; }, kBound));
    app.advance(0.1);
    EXPECT_EQ(view->starLabel()->getString(), "120");
    // The rows used here are 1 for the purchase that is refused, 2 for shop 310, which can be
    // bought, and 3 for the disabled one.
    auto* lit = dynamic_cast<MallTypeCell*>(view->goodsTable()->cellAtIndex(2));
    ASSERT_NE(lit, nullptr);
    EXPECT_EQ(lit->limitLabel()->getString(), "Today 0/1");

    // A disabled row ignores taps; a refused one changes nothing.
    auto* disabled = dynamic_cast<MallTypeCell*>(view->goodsTable()->cellAtIndex(3));
    ASSERT_NE(disabled, nullptr);
    EXPECT_FALSE(disabled->rightButton()->isTouchEnabled());
    auto* refused = dynamic_cast<MallTypeCell*>(view->goodsTable()->cellAtIndex(1));
    view->buyButtonClick(*refused->rightButton());
    ASSERT_TRUE(app.runUntil([&] { return !view->waiting(); }, kBound));
    // After the refusal the row still holds its own goods and the frame is not marked, so closing
    // it would announce nothing.
    EXPECT_EQ(readInt(view->rows()[1], "shop_id"), 309);
    EXPECT_FALSE(frame.needsRefresh());
    main->dismissAllModelViewCtrl();   // the refusal's message
    // Dismissing the message took the market down with it. A new frame is presented, and the view
    // and cell pointers from the old one are fetched again before use.
    MarketCtrl& again = present(Json{{"index", 2}, {"args", {{"shop_id", 310}}}});
    view = dynamic_cast<StarMarketView*>(again.currentView());
    ASSERT_TRUE(app.runUntil([&] { return view->goodsTable() != nullptr; }, kBound));
    app.advance(0.1);

    // Remembered to show that replacing the bought row does not scroll the list back to its start.
    const float offset = view->goodsTable()->getContentOffset().y;
    lit = dynamic_cast<MallTypeCell*>(view->goodsTable()->cellAtIndex(2));
    view->buyButtonClick(*lit->rightButton());
    view->buyButtonClick(*lit->rightButton());
    ASSERT_TRUE(app.runUntil([&] { return !view->waiting(); }, kBound));
    app.advance(0.1);
    EXPECT_EQ(lastParam("/shop/buy", "from"), "3");
    EXPECT_EQ(lastParam("/shop/buy", "shop_id"), "310");
    // The answer's row takes the place of the old one at the same index, so the limit moves from
    // "Today 0/1" to "Today 1/1" without the list being loaded again.
    EXPECT_EQ(readString(view->rows()[2], "limit"), "Today 1/1");
    EXPECT_FLOAT_EQ(view->goodsTable()->getContentOffset().y, offset);
    // The counter drops from 120 to 40 by the purchase, with no new opening of the view.
    EXPECT_EQ(view->starLabel()->getString(), "40");
    EXPECT_TRUE(again.needsRefresh());
}

class MysteryWorld : public MarketWorld {
protected:
    explicit MysteryWorld(AppHarness::Options options = AppHarness::demoWorld()) : MarketWorld(std::move(options))
    {
        // The get-gold button pushes this screen. As a placeholder it only has to report its name,
        // so the test does not depend on what the real screen needs.
        apptest::openAsPlaceholders(app.context().screens(), {screen::ResolveEquipCtrl});
    }
    MysteryMarketView& mystery()
    {
        MarketCtrl& frame = present(Json{{"index", 3}});
        auto* view = dynamic_cast<MysteryMarketView*>(frame.currentView());
        EXPECT_NE(view, nullptr);
        // The time label appears with the first list answer, so its presence tells that the rows
        // and the refresh prices can be read.
        EXPECT_TRUE(app.runUntil([&] { return view && view->timeLabel() != nullptr; }, kBound));
        // Kept far below one second, so that the countdown still shows its first value, 02:05,
        // when a test reads it.
        app.advance(0.05);
        return *view;
    }
};

TEST_F(MysteryWorld, TheCountdownRunsAndARefreshFloatsTheDiamondsSpent)
{
    MysteryMarketView& view = mystery();
    EXPECT_EQ(view.timeLabel()->getString(), "02:05");
    EXPECT_EQ(view.needDiamondNumber(), 20);
    EXPECT_FALSE(view.freeLine()->isVisible());
    EXPECT_TRUE(view.ticketLine()->isVisible());
    EXPECT_EQ(view.floatingChange(), nullptr);
    app.advance(1.0);
    EXPECT_EQ(view.timeLabel()->getString(), "02:04");
    // Without a tutorial the list request carries no guide mark, and the lookup gives an empty
    // text.
    EXPECT_EQ(lastParam("/shop/market_x", "is_guide"), "");

    app.tap(*view.refreshButton());
    // The refreshed list has a single row, so a size of 1 marks the arrival of the new answer.
    ASSERT_TRUE(app.runUntil([&] { return view.rows().size() == 1; }, kBound));
    EXPECT_EQ(lastParam("/shop/market_x", "refresh"), "1");
    EXPECT_NE(view.floatingChange(), nullptr);
    // The next refresh costs 40 where the first one cost 20, so the price comes from the new
    // answer and is not kept.
    EXPECT_EQ(view.priceLabel()->getString(), "40钻石");
    app.advance(1.0);
    EXPECT_EQ(view.timeLabel()->getString(), "59:59");      // minutes are not carried into hours
}

TEST_F(MysteryWorld, ThePurchaseGreysItsRowAndTheWaitingMarkDropsOtherRequests)
{
    MysteryMarketView& view = mystery();
    auto* withoutField = dynamic_cast<BaoxiangCell*>(view.goodsTable()->cellAtIndex(1));
    ASSERT_NE(withoutField, nullptr);
    // A row counts as open for purchase only when it has a disable field that says so. A missing
    // field is refused before a request is made, so the waiting mark stays off.
    view.buyButtonClick(*withoutField->buyButton());       // no `disable`: refused
    EXPECT_FALSE(view.waiting());
    auto* first = dynamic_cast<BaoxiangCell*>(view.goodsTable()->cellAtIndex(0));
    view.buyButtonClick(*first->buyButton());
    // Counted after the purchase is sent and before the refresh is tried, so that an equal count
    // later shows that the refresh was dropped and not merely delayed.
    const size_t lists = requestsTo("/shop/market_x");
    view.refreshCallback();                                 // dropped while the purchase waits
    ASSERT_TRUE(app.runUntil([&] { return !view.waiting(); }, kBound));
    app.advance(0.1);
    EXPECT_EQ(requestsTo("/shop/market_x"), lists);
    EXPECT_EQ(requestsTo("/shop/buy"), 1u);
    EXPECT_EQ(lastParam("/shop/buy", "from"), "4");
    // The purchase changes the stored row itself, so the row stays grey when the table draws it
    // again.
    EXPECT_EQ(readInt(view.rows()[0], "disable"), 1);
    // The cell is fetched again, since the table may have replaced its cells when the row changed.
    first = dynamic_cast<BaoxiangCell*>(view.goodsTable()->cellAtIndex(0));
    view.buyButtonClick(*first->buyButton());
    EXPECT_FALSE(view.waiting());

    // Get gold: the frame closes (one event for the purchase) and the dismantle screen is pushed.
    app.tap(*view.getGoldButton());
    app.advance(0.2);
    EXPECT_EQ(market(), nullptr);
    // Leaving by the get-gold button closes the frame like the close button does, so the purchase
    // made above is announced here, once.
    EXPECT_EQ(refreshEvents, 1);
    auto* pushed = dynamic_cast<PlaceholderScreen*>(TabBarController::getTopCtrl().get());
    ASSERT_NE(pushed, nullptr);
    EXPECT_EQ(pushed->screenName(), "ResolveEquipCtrl");
}

// A refresh that lists goods whose name is far longer than its row.
AppHarness::Options longGoodsName()
{
    const fakeserver::Json row{{"shop_id", 404}, {"type", 3}, {"disable", 0}, {"name", std::string(8000, 'R')},
                               {"face", {{"type", 9}, {"ico", 1003}, {"sort", 4}}}, {"money", {{"type", 2}, {"num", 5}}}};
    const fakeserver::Json data{{"list", fakeserver::Json::array({row})},
                                {"refresh", {{"free_num", 1}, {"countdowm", 60}}}};
    // The route matches only requests with refresh set to 1. The first list still comes from the
    // demo world, and only the tap on refresh brings the long name.
    const fakeserver::Json route{{"path", "/shop/market_x"}, {"params", {{"refresh", "1"}}},
                                 {"reply", {{"body", {{"ok", 1}, {"data", data}}}}}};
    return hometest::demoWith({{"routes", fakeserver::Json::array({route})}});
}

class MysteryLongName : public MysteryWorld {
protected:
    // The options go up through the constructors because the base world is built from them; by the
    // time a test body runs it is too late to change the answers.
    MysteryLongName() : MysteryWorld(longGoodsName()) {}
};

TEST_F(MysteryLongName, ARowsNameIsCutToItsRow)
{
    MysteryMarketView& view = mystery();
    app.tap(*view.refreshButton());
    ASSERT_TRUE(app.runUntil([&] { return view.rows().size() == 1; }, kBound));
    app.advance(0.1);
    auto* row = dynamic_cast<BaoxiangCell*>(view.goodsTable()->cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    auto* name = dynamic_cast<engine::Label*>(row->getChildByName("nameLabel"));
    ASSERT_NE(name, nullptr);
    // The ellipsis counts as one character, so kNameChars - 1 letters and the ellipsis fill the
    // limit exactly.
    EXPECT_EQ(name->getString(), std::string(display::kNameChars - 1, 'R') + "\u2026");
}

TEST_F(MysteryWorld, TheFigureStandsInTheRightColumnClippedAndShrunkToItsSpace)
{
    MysteryMarketView& framed = mystery();
    // A view of the frame's size, and a short one whose space above the panel is lower than the figure.
    auto shortView = BaseCtrl::create<MysteryMarketView>(engine::Size{600, 700}, Json::object(), nullptr, nullptr);
    // Added straight to the main scene, without a frame around it, because only a view created
    // directly can be given a height of 700.
    main->addChild(shortView);
    ASSERT_TRUE(app.runUntil([&] { return shortView->timeLabel() != nullptr; }, kBound));
    for (MysteryMarketView* view : {&framed, shortView.get()}) {
        const engine::Size size = view->getContentSize();
        // For the short view this is 700 - 360 = 340, which the figure must not exceed.
        const float space = size.height - 360;   // above the panel's top
        ASSERT_NE(view->faceClip(), nullptr);
        auto* stencil = dynamic_cast<engine::ShapeNode*>(view->faceClip()->getStencil().get());
        ASSERT_NE(stencil, nullptr);
        ASSERT_FALSE(stencil->isEmpty());
        // The rectangle starts as a point on the first corner. An empty one at the origin would
        // stretch the union to 0, 0 and hide a wrong left or lower edge.
        engine::Rect column{stencil->getTriangles()[0].position, {0, 0}};
        for (const auto& corner : stencil->getTriangles())
            column = column.unionWith({corner.position, {0, 0}});
        EXPECT_FLOAT_EQ(column.minX(), size.width - 230) << "the right column";
        EXPECT_FLOAT_EQ(column.maxX(), size.width);
        EXPECT_FLOAT_EQ(column.minY(), 360) << "from the panel's top";
        EXPECT_FLOAT_EQ(column.maxY(), size.height - 10) << "to 10 below the area's top";
        auto* face = view->bigFace();
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->getParent(), view->faceClip()) << "drawn through the column's clip";
        EXPECT_FLOAT_EQ(face->getPositionX(), size.width - 115);
        // The figure's middle lies 30 below the middle of the free space. For the short view that
        // is 360 + 170 - 30 = 500.
        EXPECT_FLOAT_EQ(face->getPositionY(), 360 + space / 2 - 30);
        const float height = face->getContentSize().height * face->getScaleY();
        // The figure is normally drawn at 1.25 times its size, and only one that would then be
        // higher than the space is scaled down to fit it. The content size itself is unscaled,
        // hence the factor.
        const float natural = face->getContentSize().height * 1.25f;
        if (natural > space)
            EXPECT_NEAR(height, space, 0.01) << "shrunk to the space";
        else
            EXPECT_FLOAT_EQ(face->getScaleY(), 1.25f) << "kept at its size";
    }
    shortView->removeFromParent();
}

TEST_F(MysteryWorld, DuringATutorialEveryListRequestCarriesTheGuideMark)
{
    // The main scene opens first and the flag is set before the market is created, because the
    // first list request goes out with the view and has to carry the mark already.
    open();
    MUST_GUIDE_STATE() = true;
    MysteryMarketView& view = mystery();
    EXPECT_EQ(lastParam("/shop/market_x", "is_guide"), "1");
    view.refreshCallback();
    ASSERT_TRUE(waitForRequests("/shop/market_x", 2));
    EXPECT_EQ(lastParam("/shop/market_x", "is_guide"), "1");
    // Set back by hand, so that the tutorial state does not stay on after the test.
    MUST_GUIDE_STATE() = false;
}

TEST_F(MysteryWorld, AFreedViewsTimerSendsNothingMore)
{
    mystery();
    const size_t lists = requestsTo("/shop/market_x");
    main->dismissAllModelViewCtrl();
    // The countdown starts at 02:05, which is 125 seconds. A timer that outlived its view would
    // run out well within these 200.
    app.advance(200);
    EXPECT_EQ(requestsTo("/shop/market_x"), lists);
}

}  // namespace
