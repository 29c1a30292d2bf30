// The collections over the real main scene and modal stack against the fake
// server: row heights, the segments, a claim, code 69, and the exchange shop
// beneath asking its page again when they close.
#include "app/core/AppContext.h"
#include "app/core/state/LangCN.h"
#include "app/shops/exchange/GetPurpleCell.h"
#include "engine/core/NodeQuery.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItemImage.h"
#include "quillkit/display/IconTextNode.h"
#include "quillkit/ui/UIButton.h"

#include "app/shops/support/ExchangeWorld.h"

#include <gtest/gtest.h>

namespace {

using exchangetest::ExchangeWorld;

// The members are all alike, since the row height depends on how many there are and not on what
// they hold.
Json members(size_t count)
{
    Json list = Json::array();
    for (size_t i = 0; i < count; ++i)
        list.push_back({{"type", 1}, {"ico", 305}, {"status", 1}});
    return list;
}

TEST(CollectionRows, ASetRowGrowsByItsLinesOfMembers)
{
    struct Case {
        size_t members;
        int segment;
        float height;
    };
    // Segment 1 puts five members on a line and segment 2 four. A row is 180 plus 140 for each
    // line begun: six on segment 1 need two lines, 180 + 280 = 460, and so do five on segment 2.
    // An empty set keeps the bare 180.
    const std::vector<Case> cases{{6, 1, 460}, {5, 1, 320}, {4, 2, 320}, {5, 2, 460}, {0, 1, 180}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GetCollectCtrl::setRowHeight(Json{{"list", members(c.members)}}, c.segment), c.height)
            << c.members << " on segment " << c.segment;
}

class Collections : public ExchangeWorld {
protected:
    // Sends the action to the home and waits for the list it asks for. It can be called on a fresh
    // world or over a shop that is already open.
    GetCollectCtrl& openByCode(int code)
    {
        // The world is opened only if no home is live, so a shop opened earlier by the test stays
        // beneath.
        if (!HomeCtrl::live())
            open();
        const size_t before = requestsTo("/shop/topcard_part");
        HomeCtrl::live()->executeAction(Json{{"action", 2}, {"url", code}});
        EXPECT_TRUE(waitForRequests("/shop/topcard_part", before + 1));
        app.advance(0.2);
        auto* collect = topModal<GetCollectCtrl>();
        EXPECT_NE(collect, nullptr);
        return *collect;
    }
    // Items count from 0 while segments count from 1, so item 1 selects segment 2. The number of
    // items is checked before the index is used.
    void tapSegment(GetCollectCtrl& collect, size_t item)
    {
        auto items = engine::NodeQuery::findAll(*collect.segmentBar(), [](const engine::Node& n) {
            return std::string_view(n.className()) == "MenuItemImage";
        });
        ASSERT_GT(items.size(), item);
        tapAndSettle(*items[item], "/shop/topcard_part");
    }
};

TEST_F(Collections, TheDescriptionHeadsTheSetsOfTheSelectedSegment)
{
    PurpleGoldCtrl& shop = openShop();
    GetCollectCtrl& collect = openCollections(shop);
    EXPECT_EQ(lastParam("/shop/topcard_part", "type"), "1");
    EXPECT_EQ(collect.segment(), 1);
    engine::TableView& list = *collect.table();
    ASSERT_EQ(list.numberOfCells(), 3u) << "the description and two sets";
    auto* description = static_cast<engine::Label*>(list.cellAtIndex(0)->getChildByName("description"));
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->getString(), collect.titleDes());
    // The description's row follows the height of its laid-out text, with 75 added around it, so
    // it has no fixed height to test against.
    EXPECT_FLOAT_EQ(collect.cellSizeForTable(list, 0).height, description->getContentSize().height + 75);
    EXPECT_FLOAT_EQ(collect.cellSizeForTable(list, 1).height, 460) << "six members, five a line";

    auto* set = dynamic_cast<GetPurpleCell*>(list.cellAtIndex(1));
    ASSERT_NE(set, nullptr);
    // A dark node exists only over some members, so its presence is what is checked: member 0 has
    // none, while 2, 3 and 5 do.
    for (const auto& [index, dark] : std::vector<std::pair<int, bool>>{{0, false}, {2, true}, {3, true}, {5, true}})
        EXPECT_EQ(set->getChildByName("dark" + std::to_string(index)) != nullptr, dark) << index;
    auto* amount = static_cast<IconTextNode*>(set->getChildByName("amount"));
    EXPECT_EQ(amount->textLabel->getString(), "x50");

    // Segment 2 asks type 3; its sets of four take one line each, and a set without a price shows 20.
    tapSegment(collect, 1);
    EXPECT_EQ(lastParam("/shop/topcard_part", "type"), "3");
    // The same table serves both segments, so the reference taken earlier now shows the sets of
    // segment 2.
    EXPECT_FLOAT_EQ(collect.cellSizeForTable(list, 1).height, 320);
    auto* second = list.cellAtIndex(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(static_cast<IconTextNode*>(second->getChildByName("amount"))->textLabel->getString(), "x20");

    // Tapping the selected segment asks again.
    const size_t lists = requestsTo("/shop/topcard_part");
    tapSegment(collect, 1);
    EXPECT_EQ(requestsTo("/shop/topcard_part"), lists + 1);
    EXPECT_EQ(lastParam("/shop/topcard_part", "type"), "3");
}

TEST_F(Collections, AClaimReplacesTheSetsAndKeepsTheDescriptionAndOffset)
{
    GetCollectCtrl& collect = openByCode(68);
    EXPECT_EQ(collect.segment(), 1);
    engine::TableView& list = *collect.table();
    const std::string description = collect.titleDes();
    ASSERT_FALSE(description.empty());
    // Moved 100 away from where the list opened, so that a reload which reset the offset would be
    // caught.
    list.setContentOffset({0, list.getContentOffset().y + 100});
    const float offset = list.getContentOffset().y;
    // With the description in row 0, table row 2 is the second set: group 2 in the request and
    // index 1 in the list data.
    auto* set = list.cellAtIndex(2);
    ASSERT_NE(set, nullptr);

    press(*set->getChildByName("member0"));
    EXPECT_EQ(requestsTo("/shop/exchange_card_part"), 0u) << "a member's face claims nothing";
    tapAndSettle(*set->getChildByName("claim"), "/shop/exchange_card_part");
    EXPECT_EQ(lastParam("/shop/exchange_card_part", "group_id"), "2");
    EXPECT_EQ(lastParam("/shop/exchange_card_part", "gtype"), "1");
    // Waits for the changed title, because the request is counted before its answer has replaced
    // the sets.
    ASSERT_TRUE(app.runUntil([&] { return collect.listData()[1]["title"] == "烈焰之心（已领取）"; },
                             hometest::kBound));
    EXPECT_EQ(collect.titleDes(), description) << "an answer without title keeps it";
    EXPECT_FLOAT_EQ(list.getContentOffset().y, offset);

    // No lock: a second tap sends again.
    tapAndSettle(*list.cellAtIndex(2)->getChildByName("claim"), "/shop/exchange_card_part");
    EXPECT_EQ(requestsTo("/shop/exchange_card_part"), 2u);
}

TEST_F(Collections, CodeSixtyNineStartsOnTheSecondSegment)
{
    GetCollectCtrl& collect = openByCode(69);
    EXPECT_EQ(collect.segment(), 2);
    EXPECT_EQ(lastParam("/shop/topcard_part", "type"), "3");
    // A single request shows that the page starts on segment 2 and does not load segment 1 first.
    EXPECT_EQ(requestsTo("/shop/topcard_part"), 1u);
    auto* first = engine::NodeQuery::findByText(*collect.segmentBar(), langCN("langCN1001036"));
    EXPECT_NE(first, nullptr) << "the captions of code 69";
    press(*collect.closeButton());
    EXPECT_EQ(topModal<GetCollectCtrl>(), nullptr);
    EXPECT_EQ(requestsTo("/shop/topcard"), 0u) << "no shop beneath, nothing to refresh";
}

TEST_F(Collections, ClosingMakesTheShopBeneathAskItsPageAgain)
{
    PurpleGoldCtrl& shop = openShop();
    ASSERT_EQ(money(shop), "x120");
    GetCollectCtrl& collect = openCollections(shop);
    tapAndSettle(*collect.closeButton(), "/shop/topcard");
    EXPECT_EQ(topModal<GetCollectCtrl>(), nullptr);
    // The very same shop object must be on top again, not a new one built in its place.
    EXPECT_EQ(topModal<PurpleGoldCtrl>(), &shop);
    ASSERT_TRUE(app.runUntil([&] { return money(shop) == "x150"; }, hometest::kBound)) << "the new count";

    // Code 68 over the shop: the frame hands it the shop's page request.
    openByCode(68);
    // Counted after the collections have opened and before they close, so the one extra request
    // belongs to the closing.
    const size_t pages = requestsTo("/shop/topcard");
    tapAndSettle(*topModal<GetCollectCtrl>()->closeButton(), "/shop/topcard");
    EXPECT_EQ(requestsTo("/shop/topcard"), pages + 1);
    // The refresh repeats the shop's own request, type included, though this time the collections
    // were opened by the home and not by the shop.
    EXPECT_EQ(lastParam("/shop/topcard", "type"), "11");
    EXPECT_TRUE(app.errors().empty());
}

}  // namespace
