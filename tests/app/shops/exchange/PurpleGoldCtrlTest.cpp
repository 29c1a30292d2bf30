// The exchange shop from the home tab over the real main scene and modal stack
// against the fake server: the grid's column count, the tabs, the exchange
// lock, the count after an exchange and after a server follow-up.
#include "app/core/AppContext.h"
#include "app/core/request/ServerApi.h"
#include "app/core/state/LangCN.h"
#include "app/shops/exchange/PurpleGoldCell.h"
#include "app/shops/exchange/PurpleGoldSCell.h"
#include "engine/core/NodeQuery.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/IconTextNode.h"
#include "quillkit/ui/UIButton.h"

#include "app/shops/support/ExchangeWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using exchangetest::ExchangeWorld;

// Wraps a payload in the envelope of a successful reply: {"cid": 1} becomes {"body": {"ok": 1,
// "data": {"cid": 1}}}. Replies whose ok is not 1 are written out by hand further down.
fakeserver::Json answer(const fakeserver::Json& data)
{
    return {{"body", {{"ok", 1}, {"data", data}}}};
}

TEST(PurpleGoldRows, TheColumnCountGivesTheGridRows)
{
    // Plain numbers are enough as products, because the row count depends on how many entries
    // there are and not on what they hold.
    const Json seven = Json::array({1, 2, 3, 4, 5, 6, 7});
    struct Case {
        Json cols;
        size_t rows;
    };
    // Rows are the seven products divided by the columns, rounded up: 3 columns give 3 rows, 1
    // gives 7. Text holding a number counts as that number. Text that is no number gives 4 rows,
    // the same as two columns would. A column count of zero or below gives no rows, and one above
    // three is treated as three, so 4 and 2147483647 both end at 3 rows.
    const std::vector<Case> cases{
        {3, 3}, {"3", 3}, {Json(), 0}, {0, 0}, {-1, 0}, {"x", 4}, {1, 7},
        {4, 3}, {2147483647, 3}, {-2147483648LL, 0}, {"1e300", 3},   // a row holds three at most
    };
    for (const Case& c : cases) {
        Json page{{"product", seven}};
        // The null case stands for an absent key, so the page gets no cols entry at all instead of
        // one holding null.
        if (!c.cols.is_null())
            page["cols"] = c.cols;
        EXPECT_EQ(PurpleGoldCtrl::rowCount(page, 1), c.rows) << c.cols.dump();
    }
    EXPECT_EQ(PurpleGoldCtrl::rowCount(Json{{"cols", 3}}, 1), 0u) << "no product, no rows";
    // This page has no cols, which would mean 0 rows on tab 1. Getting 2 shows that tab 2 counts
    // the entries of product alone, even when their lists are empty.
    EXPECT_EQ(PurpleGoldCtrl::rowCount(Json{{"product", {{{"list", {}}}, {{"list", {}}}}}}, 2), 2u)
        << "tab 2: one row per group, whatever cols says";
}

TEST(PurpleGoldRows, OneCardStandsInTheLeftPlaceOfTwo)
{
    const float width = 720;
    const auto one = PurpleGoldCell::places(1, width);
    const auto two = PurpleGoldCell::places(2, width);
    const auto three = PurpleGoldCell::places(3, width);
    ASSERT_EQ(one.size(), 1u);
    ASSERT_EQ(two.size(), 2u);
    ASSERT_EQ(three.size(), 3u);
    // A single card is not centred: its x must lie below 360, half of the 720 width.
    EXPECT_LT(one[0], width / 2);
    EXPECT_FLOAT_EQ(two[0] + two[1], width) << "two places either side of the centre";
    EXPECT_FLOAT_EQ(three[1], width / 2);
    // Three cards leave four equal gaps: one at each edge and two between the cards. Neighbouring
    // centres are therefore one gap plus one card width apart.
    EXPECT_FLOAT_EQ(three[2] - three[1], (width - 3 * PurpleGoldCell::kCardWidth) / 4 + PurpleGoldCell::kCardWidth);
    EXPECT_EQ(PurpleGoldCell::places(2147483647, width), three) << "a hostile count lays out the three places";
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so
    // negating that literal would give a wider type.
    EXPECT_TRUE(PurpleGoldCell::places(-2147483647 - 1, width).empty());
}

TEST(PurpleGoldRows, TheItemPriceFallsBackToQualityThreeAndTwenty)
{
    // The type picks the picture family, sui for 3 and hun for 9, and sort picks the number at the
    // end. The first item has no sort, so quality 3 is used; the second brings its own 4.
    EXPECT_EQ(PurpleGoldSCell::priceIcon(Json{{"type", 3}}), "uiHome/ico_sui_3.png");
    EXPECT_EQ(PurpleGoldSCell::priceIcon(Json{{"type", 9}, {"sort", 4}}), "uiHome/ico_hun_4.png");
    EXPECT_EQ(PurpleGoldSCell::priceText(Json::object()), "x20");
    EXPECT_EQ(PurpleGoldSCell::priceText(Json{{"price", 40}}), "x40");
}

TEST_F(ExchangeWorld, TheCardTabDrawsSevenCardsInRowsOfThree)
{
    PurpleGoldCtrl& shop = openShop();
    EXPECT_EQ(lastParam("/shop/topcard", "type"), "11");
    EXPECT_EQ(shop.titleWord()->getString(), langCN("langCN1001123"));
    EXPECT_EQ(money(shop), "x120");
    ASSERT_EQ(shop.table()->numberOfCells(), 3u);
    // Seven cards in rows of three: two full rows and one card left over.
    const std::vector<size_t> cards{3, 3, 1};
    engine::TableView& list = *shop.table();
    for (size_t row = 0; row < cards.size(); ++row) {
        const float above = PurpleGoldCtrl::kCardRowHeight * static_cast<float>(row);
        // The offset counts from the bottom of the content. View height minus content height puts
        // the first row at the top edge, and each further row height scrolls one row down. The cap
        // at 0 stops at the end of the list. This brings each row into view before its cell is
        // asked for.
        list.setContentOffset({0, std::min(0.0f, list.getViewSize().height - list.getContainer()->getContentSize().height + above)});
        app.advance(0.05);
        auto* cell = dynamic_cast<PurpleGoldCell*>(shop.table()->cellAtIndex(row));
        ASSERT_NE(cell, nullptr) << row;
        EXPECT_EQ(cell->getChildrenCount(), cards[row]) << row;
    }
    auto* last = list.cellAtIndex(2)->getChildByName("card0");
    ASSERT_NE(last, nullptr);
    // Unlike an item in a group, which falls back to x20, a card without a price gets no default
    // number.
    EXPECT_EQ(static_cast<engine::Label*>(last->getChildByName("price"))->getString(), "x") << "no price, x alone";
    EXPECT_TRUE(app.errors().empty());
}

TEST_F(ExchangeWorld, EachTabTapEmptiesThePageAndAsksAgain)
{
    PurpleGoldCtrl& shop = openShop();
    // Opening the shop has already sent a page request, so the test counts on from here instead of
    // from zero.
    const size_t pages = requestsTo("/shop/topcard");
    shop.selectTab(1);   // the selected tab too
    // No frame has run since selectTab, so the table must have been emptied by the call itself and
    // not by the reply.
    EXPECT_EQ(shop.table()->numberOfCells(), 0u) << "emptied before the answer";
    ASSERT_TRUE(waitForRequests("/shop/topcard", pages + 1));
    EXPECT_TRUE(app.runUntil([&] { return shop.table()->numberOfCells() == 3; }, hometest::kBound));

    tapAndSettle(*shop.tabButton(2), "/shop/topcard");
    // The type sent is not the tab number: tab 1 asks with 11 and tab 2 with 13.
    EXPECT_EQ(lastParam("/shop/topcard", "type"), "13");
    EXPECT_EQ(shop.tab(), 2);
    EXPECT_EQ(shop.titleWord()->getString(), langCN("langCN1001124"));
    EXPECT_EQ(money(shop), "x40");
    ASSERT_EQ(shop.table()->numberOfCells(), 2u);
    // Index 0 was a PurpleGoldCell on tab 1. Handing that cell out again here would make the cast
    // null.
    auto* group = dynamic_cast<PurpleGoldSCell*>(shop.table()->cellAtIndex(0));
    ASSERT_NE(group, nullptr) << "a tab-1 row is not reused for a group";
    auto* missing = static_cast<IconTextNode*>(group->getChildByName("price2"));
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->textLabel->getString(), "x20");
    EXPECT_FALSE(engine::NodeQuery::findByName(shop, "tabMark1")->isVisible());
    EXPECT_TRUE(engine::NodeQuery::findByName(shop, "tabMark2")->isVisible());

    // A tap on a face sends nothing; its exchange button sends type 3 and the cid.
    const size_t exchanges = requestsTo("/shop/exchange_card");
    press(*group->getChildByName("face0"));
    EXPECT_EQ(requestsTo("/shop/exchange_card"), exchanges);
    tapAndSettle(*group->getChildByName("exchange0"), "/shop/exchange_card");
    EXPECT_EQ(lastParam("/shop/exchange_card", "type"), "3");
    EXPECT_EQ(lastParam("/shop/exchange_card", "cid"), "201");
    EXPECT_EQ(money(shop), "x25");
}

TEST_F(ExchangeWorld, OneExchangeAtATimeUntilHalfASecondAfterItsSuccess)
{
    PurpleGoldCtrl& shop = openShop();
    // Taken as a copy, because the answer to the exchange writes into the page while the card is
    // still needed for later calls.
    const Json card = shop.page()["product"][0];
    shop.processIndex1CellSelected(card);
    shop.processIndex1CellSelected(card);   // while the first is pending
    ASSERT_TRUE(app.runUntil([&] { return money(shop) == "x90"; }, hometest::kBound));
    EXPECT_EQ(requestsTo("/shop/exchange_card"), 1u);
    EXPECT_EQ(lastParam("/shop/exchange_card", "type"), "1");
    EXPECT_EQ(lastParam("/shop/exchange_card", "cid"), "101");
    EXPECT_EQ(shop.page()["item_num"], 90) << "the count is stored in the page";
    EXPECT_EQ(shop.table()->numberOfCells(), 3u);

    // The hold is half a second from the success. The count of 1 is checked at about 0.45 s and
    // the open lock at about 0.65 s. The call ignored at 0.4 s must not restart the hold, or the
    // lock would still be closed at the second check.
    app.advance(0.4);
    shop.processIndex1CellSelected(card);
    app.advance(0.05);
    EXPECT_EQ(requestsTo("/shop/exchange_card"), 1u) << "0.4 s after the success";
    app.advance(0.2);
    EXPECT_FALSE(shop.isConnecting());
    shop.processIndex1CellSelected(card);
    ASSERT_TRUE(waitForRequests("/shop/exchange_card", 2)) << "0.6 s after the success";

    shop.processIndex1CellSelected(Json{{"name", "no cid"}});
    app.advance(0.6);
    EXPECT_EQ(requestsTo("/shop/exchange_card"), 2u) << "a card without cid is not exchanged";
}

// Three answers to the same path, told apart by the cid sent: 101 is refused with a message, 102
// succeeds without an item_num, and 103 returns a status other than 0 or 1.
class ExchangeRefused : public ExchangeWorld {
protected:
    ExchangeRefused()
        : ExchangeWorld(hometest::demoWith(
              {{"routes", fakeserver::Json::array(
                              {{{"path", "/shop/exchange_card"}, {"params", {{"cid", "101"}}},
                                {"reply", {{"body", {{"ok", 0}, {"msg", {{"type", 1}, {"content", "魂石不足"}}}}}}}},
                               {{"path", "/shop/exchange_card"}, {"params", {{"cid", "102"}}},
                                {"reply", answer({{"name", "no count"}})}},
                               {{"path", "/shop/exchange_card"}, {"params", {{"cid", "103"}}},
                                {"reply", {{"body", {{"ok", -8}}}}}}})}}))
    {
    }
};

TEST_F(ExchangeRefused, AFailureOrAStatusOfTheRoadReleasesTheLockAtOnce)
{
    PurpleGoldCtrl& shop = openShop();
    // A reference into the shop's page, not a copy. It holds only while that array stays in place,
    // so this test must not switch tabs or load the page again.
    const Json& product = shop.page()["product"];
    shop.processIndex1CellSelected(product[0]);
    ASSERT_TRUE(app.runUntil([&] { return !shop.isConnecting(); }, hometest::kBound));
    EXPECT_EQ(money(shop), "x120");
    shop.processIndex1CellSelected(product[1]);
    // A call made while the lock is held is dropped, so the arrival of a second request shows that
    // the failure had released it.
    ASSERT_TRUE(waitForRequests("/shop/exchange_card", 2)) << "right after the failure";
    // Card 102 counts as a success even without a number, so its half-second hold has to pass
    // before the lock is checked.
    app.advance(0.7);
    EXPECT_EQ(money(shop), "x120") << "an answer without item_num leaves the count";
    EXPECT_FALSE(shop.isConnecting());

    // A status the road handles itself runs neither handler; the request's end releases the lock.
    shop.processIndex1CellSelected(product[2]);
    ASSERT_TRUE(waitForRequests("/shop/exchange_card", 3));
    EXPECT_TRUE(app.runUntil([&] { return !shop.isConnecting(); }, hometest::kBound));
}

// The card tab, the item tab and the card collections, each with a text far longer than its slot:
// N a card's name, G a group's title, S a set's title.
AppHarness::Options longExchangeTexts()
{
    using fakeserver::Json;
    const Json card{{"cid", 101}, {"type", 1}, {"ico", 312}, {"sort", 4}, {"name", std::string(8000, 'N')}, {"price", 3}};
    const Json item{{"cid", 201}, {"type", 3}, {"ico", 101}, {"sort", 3}};
    const Json group{{"title", std::string(8000, 'G')}, {"sort", 3}, {"list", Json::array({item})}};
    const Json member{{"type", 1}, {"ico", 305}, {"sort", 3}};
    const Json set{{"group_id", 1}, {"title", std::string(8000, 'S')}, {"sort", 3}, {"price", 5},
                   {"list", Json::array({member})}};
    // Builds a route that answers only when the type parameter matches too. The two tabs share one
    // path and differ only in type, so they could not get different pages otherwise.
    const auto route = [](const char* path, const char* type, Json data) {
        return Json{{"path", path}, {"params", {{"type", type}}}, {"reply", answer(data)}};
    };
    return hometest::demoWith(
        {{"routes", Json::array({route("/shop/topcard", "11", {{"product", Json::array({card})}, {"cols", 3}, {"item_num", 120}}),
                                 route("/shop/topcard", "13", {{"product", Json::array({group})}, {"item_num", 40}}),
                                 route("/shop/topcard_part", "1", {{"title", "sets"}, {"list", Json::array({set})}})})}});
}

class ExchangeLongTexts : public ExchangeWorld {
protected:
    ExchangeLongTexts() : ExchangeWorld(longExchangeTexts()) {}
    [[nodiscard]] static std::string shown(engine::Node* cell, const char* name)
    {
        auto* label = cell ? dynamic_cast<engine::Label*>(engine::NodeQuery::findByName(*cell, name)) : nullptr;
        return label ? label->getString() : "<none>";
    }
};

TEST_F(ExchangeLongTexts, NamesAndTitlesAreCutToTheirPlates)
{
    // The ellipsis takes the last of the kNameChars places, which leaves one letter less. It is
    // three bytes in UTF-8, so the limit counts characters and not bytes.
    const auto cut = [](char c) { return std::string(display::kNameChars - 1, c) + "\u2026"; };
    PurpleGoldCtrl& shop = openShop();
    EXPECT_EQ(shown(shop.table()->cellAtIndex(0), "name"), cut('N'));
    tapAndSettle(*shop.tabButton(2), "/shop/topcard");
    EXPECT_EQ(shown(shop.table()->cellAtIndex(0), "title"), cut('G'));
    tapAndSettle(*shop.tabButton(1), "/shop/topcard");
    GetCollectCtrl& collect = openCollections(shop);
    EXPECT_EQ(shown(collect.table()->cellAtIndex(1), "title"), cut('S'));
}

TEST_F(ExchangeWorld, AFollowUpOfTheExchangePathShowsTheBareNumber)
{
    PurpleGoldCtrl& shop = openShop();
    // The count changes only when the path is that of the exchange and the data has an item_num.
    // The first two calls each miss one of these conditions, and the third meets both. The result
    // then shows without the x that an exchange puts before it.
    shop.requestFinishAlertCallback(Json{{"item_num", 77}}, "/shop/topcard");
    EXPECT_EQ(money(shop), "x120") << "another path";
    shop.requestFinishAlertCallback(Json::object(), AppContext::get().serverApi()["shop_exchange_card"]);
    EXPECT_EQ(money(shop), "x120") << "no item_num";
    shop.requestFinishAlertCallback(Json{{"item_num", 77}}, AppContext::get().serverApi()["shop_exchange_card"]);
    EXPECT_EQ(money(shop), "77");
}

TEST_F(ExchangeWorld, RequestPageDataActsOnlyOnAnOpenShop)
{
    // Brings up the main scene without the shop, so the static call finds nothing to refresh.
    open();
    PurpleGoldCtrl::requestPageData();
    app.advance(0.3);
    EXPECT_EQ(requestsTo("/shop/topcard"), 0u);
    PurpleGoldCtrl& shop = openShop();
    PurpleGoldCtrl::requestPageData();
    ASSERT_TRUE(waitForRequests("/shop/topcard", 2));
    // Opening the shop shows x120, so x150 can only come from the answer to the second request.
    EXPECT_EQ(money(shop), "x150");

    press(*engine::NodeQuery::findByClass(shop, "MenuItemImage"));   // the plate's close item
    EXPECT_EQ(topModal<PurpleGoldCtrl>(), nullptr);
    PurpleGoldCtrl::requestPageData();
    app.advance(0.3);
    EXPECT_EQ(requestsTo("/shop/topcard"), 2u) << "the closed shop asks nothing";
}

}  // namespace

namespace {

// An exchange on tab 2 answered after the player switched to tab 1: tab 1 keeps its own count.
TEST_F(ExchangeWorld, AnExchangeAnsweredAfterATabSwitchLeavesTheOtherTabsCount)
{
    PurpleGoldCtrl& shop = openShop();
    tapAndSettle(*shop.tabButton(2), "/shop/topcard");
    auto* group = dynamic_cast<PurpleGoldSCell*>(shop.table()->cellAtIndex(0));
    ASSERT_NE(group, nullptr);
    // Holds back the exchange path alone. The page request of the tab switch below is still
    // answered, so tab 1 is fully loaded before the exchange reply is let through.
    app.holdReplies("/shop/exchange_card");
    const size_t exchanges = requestsTo("/shop/exchange_card");
    app.tap(*group->getChildByName("exchange0"));
    ASSERT_TRUE(waitForRequests("/shop/exchange_card", exchanges + 1));
    tapAndSettle(*shop.tabButton(1), "/shop/topcard");
    ASSERT_EQ(shop.tab(), 1);
    // Read from the shop instead of written as a number, since the fake server can give another
    // count when the same tab is asked again.
    const std::string tabOne = money(shop);
    const Json tabOneCount = shop.page()["item_num"];
    app.releaseReplies("/shop/exchange_card");
    app.advance(0.1);
    EXPECT_EQ(money(shop), tabOne) << "not tab 2's count";
    EXPECT_EQ(shop.page()["item_num"], tabOneCount);
    EXPECT_EQ(requestsTo("/shop/exchange_card"), exchanges + 1);
}

}  // namespace
