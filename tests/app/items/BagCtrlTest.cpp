// The bag tab on the real main scene against the demo world: the list on every
// enter, the merge of the default action's replies, the busy flag, the routes
// of the button kinds, the rename, the server popup's follow-up and the close
// callback's reload in place.
#include "app/cards/SkillDetailCtrl.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/state/AppGlobals.h"
#include "app/frame/HomeCtrl.h"
#include "app/items/BagCtrl.h"
#include "app/items/PropsSaleCtrl.h"
#include "app/items/support/ItemsWorld.h"
#include "app/widgets/board/ResetNameCtrl.h"
#include "app/widgets/shop/MallTypeCell.h"
#include "engine/input/EditBox.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "harness/RecordedRequests.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

namespace {

using apptest::param;

class Bag : public itemstest::ItemsWorld {
protected:
    Bag()
    {
        standIn({screen::PurpleGoldCtrl, screen::ActChristmasCtrl});
    }
    BagCtrl& openBag()
    {
        if (!main)
            open();
        const size_t asked = requestsTo("/bag/mylist");
        TabBarController::setSelectedIndex(5);
        EXPECT_TRUE(waitForRequests("/bag/mylist", asked + 1));
        app.advance(0.2);
        EXPECT_NE(BagCtrl::live(), nullptr);
        return *BagCtrl::live();
    }
    [[nodiscard]] static MallTypeCell* cell(BagCtrl& bag, size_t index)
    {
        return dynamic_cast<MallTypeCell*>(bag.tableView()->cellAtIndex(index));
    }
    [[nodiscard]] static size_t indexOf(const std::string& bid)
    {
        for (size_t i = 0; i < BagCtrl::live()->rows().size(); ++i)
            if (toText(field(BagCtrl::live()->rows()[i], "bid")) == bid)
                return i;
        return SIZE_MAX;
    }
    // Taps the action button of the row with `bid` and waits for the action's request.
    void tapAction(BagCtrl& bag, const std::string& bid)
    {
        const size_t index = indexOf(bid);
        ASSERT_NE(index, SIZE_MAX) << bid;
        MallTypeCell* row = cell(bag, index);
        ASSERT_NE(row, nullptr) << "row " << index << " in sight";
        ASSERT_NE(row->rightButton(), nullptr);
        const size_t asked = requestsTo("/bag/opt_bag");
        app.tap(*row->rightButton());
        ASSERT_TRUE(waitForRequests("/bag/opt_bag", asked + 1));
        app.advance(0.2);
    }
};

TEST_F(Bag, ListsTheRowsWithAButtonOnlyWhereTheServerNamesOne)
{
    BagCtrl& bag = openBag();
    ASSERT_EQ(bag.tableView()->numberOfCells(), 9u);
    bag.tableView()->setContentOffset({0, 0});   // the end of the list, clear of the tab bar
    app.advance(0.1);
    MallTypeCell* plain = cell(bag, indexOf("106"));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->rightButton(), nullptr);
    app.tap(*plain->faceButton());                    // a face tap does nothing
    app.advance(0.2);
    EXPECT_EQ(main->modalCount(), 0u);
    EXPECT_EQ(TabBarController::popCount(), 1);
    EXPECT_EQ(plain->nameLabel()->getString(), "材料");
}

TEST_F(Bag, MergesTheDefaultActionsReply)
{
    struct Case {
        const char* bid;
        const char* scroll;                       // "top" or "end"
        size_t rows;                              // after the reply
        const char* info;                         // the info line after it
    };
    const Case cases[]{
        {"105", "top", 8, "old"},                 // item 0: the row goes, the first row stays at the top
        {"105", "end", 8, "old"},                 // the same at the end of the list: the view stays at the end
        {"107", "end", 9, "old"},                 // item 2: that row is redrawn, the info line kept
        {"108", "end", 0, "old"},                 // info empties the rows; with item the line stays
        {"109", "end", 3, ""},                    // list replaces; without item the line shows the absent info
    };
    for (const Case& c : cases) {
        BagCtrl& bag = openBag();
        engine::TableView& table = *bag.tableView();
        const bool atEnd = std::string(c.scroll) == "end";
        table.setContentOffset({0, atEnd ? 0.0f : table.minContainerOffset().y});
        app.advance(0.1);
        bag.infoLabel()->setString("old");
        tapAction(bag, c.bid);
        EXPECT_EQ(BagCtrl::live()->rows().size(), c.rows) << c.bid;
        EXPECT_EQ(table.numberOfCells(), c.rows) << c.bid;
        EXPECT_EQ(bag.infoLabel()->getString(), c.info) << c.bid;
        EXPECT_FALSE(BagCtrl::live()->busy()) << c.bid;
        if (c.rows == 8) {
            EXPECT_EQ(indexOf(c.bid), SIZE_MAX) << "the row went";
            const float top = table.getContentOffset().y + table.getContainerSize().height;
            if (atEnd)
                EXPECT_FLOAT_EQ(table.getContentOffset().y, 0) << "still at the end";
            else
                EXPECT_FLOAT_EQ(top, table.getViewSize().height) << "no gap above the first row";
        }
        if (std::string(c.bid) == "107") {
            EXPECT_EQ(readInt(BagCtrl::live()->rows()[indexOf("107")], "num"), 2);
            EXPECT_EQ(cell(bag, indexOf("107"))->priceNode() != nullptr, true);
        }
    }
    EXPECT_TRUE(app.errors().empty());
}

TEST_F(Bag, ASecondTapWhileAnActionIsOnItsWaySendsNothing)
{
    BagCtrl& bag = openBag();
    bag.tableView()->setContentOffset({0, 0});   // the end of the list
    app.advance(0.1);
    MallTypeCell* first = cell(bag, indexOf("107"));
    MallTypeCell* second = cell(bag, indexOf("105"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Both buttons answer in the same frame, the second while the first's request is out.
    app.tap(*first->rightButton());
    app.tap(*second->rightButton());
    ASSERT_TRUE(waitForRequests("/bag/opt_bag", 1));
    app.advance(0.3);
    ASSERT_EQ(requestsTo("/bag/opt_bag"), 1u);
    EXPECT_EQ(param(app.requests().back(), "bid"), "107");
    EXPECT_FALSE(BagCtrl::live()->busy());
    EXPECT_EQ(readInt(BagCtrl::live()->rows()[indexOf("107")], "num"), 2);
    tapAction(bag, "105");                        // the flag cleared: the next tap sends
    EXPECT_EQ(requestsTo("/bag/opt_bag"), 2u);
}

TEST_F(Bag, TheButtonKindsOpenTheirScreens)
{
    BagCtrl& bag = openBag();
    // 14: the role-skin screen with the row.
    app.tap(*cell(bag, indexOf("103"))->rightButton());
    app.advance(0.3);
    ASSERT_NE(presented(), nullptr);
    EXPECT_EQ(presented()->screenName(), "ActChristmasCtrl");
    EXPECT_EQ(readInt(presented()->args(), "bid"), 103);
    main->dismissAllModelViewCtrl();
    app.advance(0.2);

    // 12: skill training without a card; its close reloads the bag in place.
    app.tap(*cell(bag, indexOf("102"))->rightButton());
    app.advance(0.3);
    auto* skills = dynamic_cast<SkillDetailCtrl*>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get());
    ASSERT_NE(skills, nullptr);
    engine::TableView& table = *bag.tableView();
    table.setContentOffset({0, table.minContainerOffset().y + 200});
    const float offset = table.getContentOffset().y;
    const size_t lists = requestsTo("/bag/mylist");
    BagCtrl::closeCallbackRequset();
    ASSERT_TRUE(waitForRequests("/bag/mylist", lists + 1));
    app.advance(0.2);
    EXPECT_FLOAT_EQ(table.getContentOffset().y, offset);
    // The player's back tap closes it, and its close reloads the bag in place once more.
    engine::Node* back = engine::NodeQuery::findByName(*skills, "backButton");
    ASSERT_NE(back, nullptr);
    app.tap(*back);
    ASSERT_TRUE(waitForRequests("/bag/mylist", lists + 2));
    app.advance(0.2);
    EXPECT_EQ(requestsTo("/bag/mylist"), lists + 2);
    EXPECT_EQ(main->modalCount(), 0u);
    EXPECT_FLOAT_EQ(table.getContentOffset().y, offset);
    main->dismissAllModelViewCtrl();
    app.advance(0.2);

    // 5: the home tab and its exchange shop.
    table.setContentOffset({0, table.minContainerOffset().y});
    app.advance(0.1);
    app.tap(*cell(bag, indexOf("101"))->rightButton());
    app.advance(0.3);
    EXPECT_EQ(main->tabBarController()->currentIndex(), 1);
    ASSERT_NE(presented(), nullptr);
    EXPECT_EQ(presented()->screenName(), "PurpleGoldCtrl");
    EXPECT_TRUE(app.errors().empty());
}

TEST_F(Bag, ARenameSendsTheTextAsOneNameAndClosesOnSuccessOnly)
{
    BagCtrl& bag = openBag();
    app.tap(*cell(bag, indexOf("104"))->rightButton());
    app.advance(0.3);
    auto* dialog = dynamic_cast<ResetNameCtrl*>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get());
    ASSERT_NE(dialog, nullptr);
    dialog->getEditBox()->setText("a&b=c");
    app.tap(*dialog->getOkButton());
    ASSERT_TRUE(waitForRequests("/bag/opt_bag", 1));
    app.advance(0.3);
    const auto sent = app.requests().back();
    EXPECT_EQ(param(sent, "name"), "a&b=c");
    EXPECT_EQ(param(sent, "btn_type"), "22");
    EXPECT_EQ(param(sent, "item_id"), "1004");
    EXPECT_EQ(param(sent, "num"), "1");
    EXPECT_EQ(main->modalCount(), 0u) << "closed after the success";
    EXPECT_EQ(BagCtrl::live()->rows().size(), 9u);
}

TEST_F(Bag, TheServerPopupsFollowUpReplacesTheRowsUnlessItOnlyBringsAMessage)
{
    struct Case {
        Json reply;
        size_t rows;
    };
    const Json row{{"bid", 1}, {"name", "x"}};
    const Case cases[]{
        {{{"msg", "hi"}}, 9},
        {{{"msg", "hi"}, {"list", Json::array({row})}}, 1},
        {{{"msg", "hi"}, {"info", "空"}}, 0},
        {Json::object(), 0},
    };
    for (const Case& c : cases) {
        BagCtrl& bag = openBag();
        bag.requestFinishAlertCallback(c.reply, "/bag/opt_bag");
        EXPECT_EQ(BagCtrl::live()->rows().size(), c.rows) << c.reply.dump();
        EXPECT_EQ(bag.tableView()->numberOfCells(), c.rows);
        EXPECT_FALSE(BagCtrl::live()->busy());
    }
}

TEST_F(Bag, TheSellButtonPushesTheItemSaleAndBackReloads)
{
    BagCtrl& bag = openBag();
    app.tap(*bag.saleButton());
    ASSERT_TRUE(waitForRequests("/bag/item_sale_list", 1));
    auto* sale = dynamic_cast<PropsSaleCtrl*>(TabBarController::getTopCtrl().get());
    ASSERT_NE(sale, nullptr);
    EXPECT_FALSE(sale->isTabBarVisible);
    const size_t lists = requestsTo("/bag/mylist");
    auto* back = itemstest::backButtonOf(*sale);
    ASSERT_NE(back, nullptr);
    app.tap(*back);
    ASSERT_TRUE(waitForRequests("/bag/mylist", lists + 1));
    EXPECT_EQ(TabBarController::popCount(), 1);
    EXPECT_EQ(TabBarController::getTopCtrl().get(), &bag);
}

}  // namespace
