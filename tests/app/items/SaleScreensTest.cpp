// The two sale screens on the real main scene against the demo world: the item
// sale's counters, totals, bids, toast and busy flag, and the card sale's pick
// order, totals, toast and its event on the way back.
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/state/LangCN.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/items/BagCtrl.h"
#include "app/items/PropsSaleCtrl.h"
#include "app/items/SaleCtrl.h"
#include "app/items/SaleLayout.h"
#include "app/items/support/ItemsWorld.h"
#include "app/widgets/card/SaleCardCell.h"
#include "app/widgets/shop/MallTypeCell.h"
#include "engine/core/NodeQuery.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEvent.h"
#include "engine/events/NamedEventListener.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "harness/RecordedRequests.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

namespace {

using apptest::param;

// The item sale fails once, then sells.
fakeserver::Json failingSaleOnce()
{
    // Two replies are queued for the same path: first ok 0 with a message, then ok 1 with an empty
    // list. The selling test leans on this order, since it needs a failure that keeps the choice
    // and then a success that empties the table.
    fakeserver::Json route{{"path", "/bag/item_sale"}};
    route["replies"] = fakeserver::Json::array();
    route["replies"].push_back({{"body", {{"ok", 0}, {"msg", {{"type", 1}, {"content", "出售失败"}}}}}});
    route["replies"].push_back({{"body", {{"ok", 1}, {"data", {{"list", fakeserver::Json::array()}}}}}});
    return {{"routes", fakeserver::Json::array({route})}};
}

// Installs the fail-once route on construction, so a test that sells must expect its first request
// to /bag/item_sale to be refused.
class ItemSale : public itemstest::ItemsWorld {
protected:
    ItemSale() : ItemsWorld(failingSaleOnce()) {}
    // Goes through the bag's own callback, then waits for the list request and 0.2 s more so that
    // the rows are drawn before a test reads them. The checks are EXPECT because GoogleTest's
    // ASSERT macros return without a value and cannot stand in a function that returns a
    // reference.
    PropsSaleCtrl& openSale()
    {
        open();
        BagCtrl::saleitemCallback();
        EXPECT_TRUE(waitForRequests("/bag/item_sale_list", 1));
        app.advance(0.2);
        auto* sale = dynamic_cast<PropsSaleCtrl*>(TabBarController::getTopCtrl().get());
        EXPECT_NE(sale, nullptr);
        return *sale;
    }
    // The cast gives null when the cell is of another type, which is why the tests assert on the
    // result before using a row.
    [[nodiscard]] static MallTypeCell* cell(PropsSaleCtrl& sale, size_t index)
    {
        return dynamic_cast<MallTypeCell*>(sale.layout().table->cellAtIndex(index));
    }
    // Presses the control's centre and lets simulated time run before the release, so that the
    // counter keeps stepping while the finger is down. The box is read once, which puts the
    // release on the same point as the press.
    void hold(const engine::Node& control, double seconds)
    {
        const engine::Rect box = control.getWorldBoundingBox();
        app.press({box.midX(), box.midY()});
        app.advance(seconds);
        app.release({box.midX(), box.midY()});
        app.advance(0.3);
    }
    // Joins the three labels as units/first total/second total, so one comparison catches a change
    // in one that the others missed. "4/300/10" reads as four units, 300 of kind 1 and 10 of kind
    // 2.
    [[nodiscard]] static std::string totals(PropsSaleCtrl& sale)
    {
        const SaleLayout& layout = sale.layout();
        return layout.countLabel->getString() + "/" + layout.total1Label->getString() + "/" +
               layout.total2Label->getString();
    }
};

TEST_F(ItemSale, TheCountersStopAtTheHeldCountAndAtZero)
{
    PropsSaleCtrl& sale = openSale();
    MallTypeCell* row = cell(sale, 0);                // 201: 5 held at 100 of kind 1
    ASSERT_NE(row, nullptr);
    // The hold climbs from 0 and must end at the 5 held, giving 5 x 100 = 500 in the first total.
    hold(*row->plusButton(), 1.5);
    EXPECT_EQ(readInt(sale.rows()[0], "selectedSaleCount"), 5);
    EXPECT_EQ(row->countLabel()->getString(), "5");
    EXPECT_EQ(totals(sale), "5/500/0");
    tapAndSettle(*row->minusButton());
    EXPECT_EQ(totals(sale), "4/400/0");
    hold(*row->minusButton(), 1.5);
    // The row loses the field instead of keeping a 0, which matches how saleBids treats a row
    // without it: as not chosen.
    EXPECT_FALSE(sale.rows()[0].contains("selectedSaleCount")) << "at 0 the field goes";
    EXPECT_EQ(row->countLabel()->getString(), "0");
    EXPECT_EQ(totals(sale), "0/0/0");

    // 203 is priced in kind 5: it counts as a unit and adds to neither total.
    MallTypeCell* odd = cell(sale, 2);
    ASSERT_NE(odd, nullptr);
    tapAndSettle(*odd->plusButton());
    EXPECT_EQ(totals(sale), "1/0/0");
}

TEST_F(ItemSale, BidsJoinTheChosenCountsInListOrder)
{
    struct Case {
        Json rows;
        const char* bids;
    };
    // The first case skips bid 150, which has no count, without leaving a stray "-" behind, and
    // takes a bid given as text like one given as a number. No choice, no rows and a value that is
    // not a list each give an empty string.
    const Case cases[]{
        {Json::array({{{"bid", 101}, {"selectedSaleCount", 3}}, {{"bid", 150}}, {{"bid", "205"}, {"selectedSaleCount", 1}}}),
         "101_3-205_1"},
        {Json::array({{{"bid", 101}}}), ""},
        {Json::array(), ""},
        {Json("not a list"), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PropsSaleCtrl::saleBids(c.rows), c.bids) << c.rows.dump();
}

TEST_F(ItemSale, SellsTheChoiceOnceAtATimeAndKeepsItAfterAFailure)
{
    PropsSaleCtrl& sale = openSale();
    // Nothing may be sent here. A request would also use up the failing reply that the first real
    // sale below depends on.
    tapAndSettle(*sale.layout().sellButton);
    EXPECT_NE(app.findByText(langCN("langCN1001121")), nullptr) << "no units: the toast";
    EXPECT_EQ(requestsTo("/bag/item_sale"), 0u);

    // Three units of 201 at 100 make 300 of kind 1; the single 202 tapped next adds 10 of kind 2
    // and brings the units to 4.
    for (int step = 0; step < 3; ++step)
        tapAndSettle(*cell(sale, 0)->plusButton());
    tapAndSettle(*cell(sale, 1)->plusButton());       // 202: 10 of kind 2
    EXPECT_EQ(totals(sale), "4/300/10");

    // Called directly instead of tapped, so that no simulated time passes between the two calls
    // and the second one meets the busy flag.
    sale.saleClick();
    sale.saleClick();                                 // while the first is on its way
    ASSERT_TRUE(waitForRequests("/bag/item_sale", 1));
    // Gives a wrongly sent second request time to show up; checking the count at once could pass
    // too early.
    app.advance(0.3);
    EXPECT_EQ(requestsTo("/bag/item_sale"), 1u);
    EXPECT_EQ(param(app.requests().back(), "bids"), "201_3-202_1");
    // The flag has to fall after a failure too, otherwise the retry below would be ignored.
    EXPECT_FALSE(sale.isConnecting());
    EXPECT_EQ(totals(sale), "4/300/10") << "a failure keeps the choice";
    // Clears modals off the main scene before the retry.
    main->dismissAllModelViewCtrl();
    app.advance(0.2);

    sale.saleClick();
    ASSERT_TRUE(waitForRequests("/bag/item_sale", 2));
    app.advance(0.3);
    // The same bids go out with no new taps, which proves that the kept choice is what gets sent.
    EXPECT_EQ(param(app.requests().back(), "bids"), "201_3-202_1");
    EXPECT_EQ(totals(sale), "0/0/0");
    // The successful reply carries an empty list, and the table now shows that list.
    EXPECT_EQ(sale.layout().table->numberOfCells(), 0u);
}

// Hands extra server routes on to the world, so that a derived fixture such as CardFragments can
// replace a reply; by default there are none.
class CardSale : public itemstest::ItemsWorld {
protected:
    explicit CardSale(fakeserver::Json extra = fakeserver::Json()) : ItemsWorld(std::move(extra)) {}
    SaleCtrl& openSale(int type)
    {
        // A test may call this more than once: the first call opens the world, later ones only
        // clear the screens left from the round before.
        if (!main)
            open();
        else
            clearStacks();
        // Counted before the push, because opening the screen sends the request. The wait is then
        // for one more than this, whatever earlier rounds sent.
        const size_t asked = requestsTo("/card/sale_list");
        AppContext::get().frame().pushCtrl(AppContext::get().screens().create(screen::SaleCtrl, {display::size(), Json{{"type", type}}}));
        EXPECT_TRUE(waitForRequests("/card/sale_list", asked + 1));
        app.advance(0.2);
        EXPECT_NE(SaleCtrl::live(), nullptr);
        return *SaleCtrl::live();
    }
    // A tap toggles the row, so picking an index twice takes it off again. A failed ASSERT here
    // leaves only this helper, not the calling test.
    void pick(SaleCtrl& sale, size_t index)
    {
        auto* row = dynamic_cast<SaleCardCell*>(sale.layout().table->cellAtIndex(index));
        ASSERT_NE(row, nullptr);
        tapAndSettle(*row->button);
    }
    [[nodiscard]] static std::string totals(SaleCtrl& sale)
    {
        const SaleLayout& layout = sale.layout();
        return layout.countLabel->getString() + "/" + layout.total1Label->getString() + "/" +
               layout.total2Label->getString();
    }
};

TEST_F(CardSale, TheSelectionKeepsPickOrderAndTheTotalsFollowIt)
{
    SaleCtrl& sale = openSale(1);                     // 6101 500/1, 6102 5/2, 6103 700/1, 6104 9/5
    EXPECT_EQ(param(app.requests().back(), "type"), "1");
    // The picks run 6103, 6101, 6102, then 6101 off, leaving 6103,6102. The totals are 700 of kind
    // 1 and 5 of kind 2, and the order is that of the taps, not of the list.
    for (size_t index : {2u, 0u, 1u, 0u})             // the third, the first, the second, the first off again
        pick(sale, index);
    EXPECT_EQ(sale.saleBids(), "6103,6102");
    EXPECT_EQ(totals(sale), "2/700/5");
    pick(sale, 3);
    EXPECT_EQ(totals(sale), "3/700/5") << "a kind-5 price adds to neither total";
    EXPECT_TRUE(sale.layout().countBox->isVisible());

    tapAndSettle(*sale.layout().sellButton);
    ASSERT_TRUE(waitForRequests("/card/do_sale", 1));
    EXPECT_EQ(param(app.requests().back(), "bids"), "6103,6102,6104");
    EXPECT_EQ(param(app.requests().back(), "type"), "1");
    EXPECT_EQ(totals(sale), "0/0/0");
    // Three of the four rows were sold, so one is left.
    EXPECT_EQ(sale.layout().table->numberOfCells(), 1u);
    EXPECT_TRUE(sale.sold());
}

// The demo's fragment list with a second fragment whose name and stat pair are far longer than
// their slots.
fakeserver::Json longFragmentName()
{
    // Both rows share everything but bid, name and price. The price is of kind 1, so it shows in
    // the first total.
    const auto row = [](int bid, const std::string& name, int price) {
        return fakeserver::Json{{"type", 11}, {"bid", bid}, {"cid", 301}, {"ico", 305}, {"sort", 2},
                                {"name", name}, {"info", "Lv.1"}, {"money", {{"type", 1}, {"num", price}}}};
    };
    fakeserver::Json longRow = row(6202, std::string(8000, 'F'), 60);
    longRow["base"] = fakeserver::Json::array({{{"title", std::string(8000, 'T')}, {"content", std::string(8000, 'C')}}});
    const fakeserver::Json list = fakeserver::Json::array({row(6201, "Ada", 50), longRow});
    // The route is keyed on type 11, the type that both rows carry.
    return {{"routes", {{{"path", "/card/sale_list"}, {"params", {{"type", "11"}}},
                         {"reply", {{"body", {{"ok", 1}, {"data", {{"list", list}}}}}}}}}}};
}

class CardFragments : public CardSale {
protected:
    CardFragments() : CardSale(longFragmentName()) {}
};

TEST_F(CardFragments, FragmentsHideTheCountButNotTheTotals)
{
    SaleCtrl& sale = openSale(SaleCtrl::kFragments);
    EXPECT_FALSE(sale.layout().countBox->isVisible());
    EXPECT_FALSE(sale.layout().countCaption->isVisible());
    auto* longRow = dynamic_cast<SaleCardCell*>(sale.layout().table->cellAtIndex(1));
    ASSERT_NE(longRow, nullptr);
    // The cut text is kNameChars characters long with the ellipsis counted in, hence kNameChars -
    // 1 letters before it.
    EXPECT_EQ(longRow->nickNameLabel->getString(), std::string(display::kNameChars - 1, 'F') + "\u2026")
        << "a long name is cut to its slot";
    // Title and content are filled with different letters, so swapped labels would fail as well as
    // uncut ones.
    for (const auto& [name, c] : {std::pair{"pairTitle0", 'T'}, std::pair{"pairContent0", 'C'}}) {
        auto* pair = dynamic_cast<engine::Label*>(engine::NodeQuery::findByName(*longRow, name));
        ASSERT_NE(pair, nullptr) << name;
        EXPECT_EQ(pair->getString(), std::string(display::kNameChars - 1, c) + "\u2026") << name;
    }
    pick(sale, 1);
    // The unit label is still kept up to date behind the hidden box: one fragment at 60.
    EXPECT_EQ(totals(sale), "1/60/0");
}

TEST_F(CardSale, AnEmptySelectionToastsAndBackFiresTheReloadOnlyAfterASale)
{
    std::vector<std::string> events;
    auto listener = app.runtime().getEventDispatcher().addCustomEventListener(
        MY_CUSTOM_EVENT::need_refresh_equipList, [&events](const engine::NamedEvent& event) {
            const auto* mode = event.data<std::string>();
            events.push_back(mode ? *mode : "<none>");
        });
    // The round without a sale comes first, while the event list is still empty and no sale has
    // been sent; the second round can then expect exactly one event.
    for (bool sell : {false, true}) {
        SaleCtrl& sale = openSale(4);
        tapAndSettle(*sale.layout().sellButton);
        EXPECT_NE(app.findByText(langCN("langCN1001502")), nullptr) << "the sale's own warning";
        EXPECT_EQ(app.findByText(langCN("langCN1001149")), nullptr) << "not the upgrade's";
        EXPECT_EQ(requestsTo("/card/do_sale"), 0u) << "nothing chosen: nothing sent";
        if (sell) {
            pick(sale, 0);
            tapAndSettle(*sale.layout().sellButton);
            ASSERT_TRUE(waitForRequests("/card/do_sale", 1));
        }
        auto* back = itemstest::backButtonOf(sale);
        ASSERT_NE(back, nullptr);
        tapAndSettle(*back);
        EXPECT_EQ(events, sell ? std::vector<std::string>{"1"} : std::vector<std::string>{});
        EXPECT_EQ(TabBarController::popCount(), 1);
    }
    // The listener holds a reference to the local vector, so it is removed before the vector goes
    // out of scope.
    app.runtime().getEventDispatcher().removeEventListener(listener);
}

}  // namespace
