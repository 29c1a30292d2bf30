// The owned lists through the login screens on the demo world: the equipment
// list from the home tab combines a fragment, strengthens a row twice through
// the panel and reloads in place without the indicator; code 51 reaches the
// sale screen through the list's top button. From the team tab, a stone picker
// picks a stone and the tab returns to its rebuilt root.
#include "app/core/login/LoginWorld.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/frame/HomeCtrl.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/items/BagCtrl.h"
#include "app/items/ComposeStoneCtrl.h"
#include "app/items/ComposeStoneDetailCtrl.h"
#include "app/items/EquipDetailCtrl.h"
#include "app/items/EquipListCtrl.h"
#include "app/items/PropsSaleCtrl.h"
#include "app/items/ReplaceEquipCtrl.h"
#include "app/items/SaleCtrl.h"
#include "app/items/SaleLayout.h"
#include "app/items/support/ItemsWorld.h"
#include "app/team/TeamCtrl.h"
#include "app/team/TeamEquipView.h"
#include "app/team/TeamSlotButton.h"
#include "app/widgets/board/ResetNameCtrl.h"
#include "app/widgets/item/EquipCell.h"
#include "app/widgets/shop/MallTypeCell.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEventListener.h"
#include "engine/input/EditBox.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/views/TableView.h"
#include "harness/LoggedInWorld.h"
#include "harness/RecordedRequests.h"
#include "quillkit/ui/UIActivityIndicator.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

namespace {

using apptest::param;
using logintest::kBound;

class ItemsFlow : public apptest::LoggedInWorld<> {
protected:
    // The 0.4 s lets a tap's reply, push or close take effect before the next step. Steps that
    // look at an earlier moment call app.tap directly.
    void tapAndSettle(const engine::Node& node)
    {
        app.tap(node);
        app.advance(0.4);
    }
    // Also true while the spinner is hidden but an action still runs on the indicator, so one that
    // is due to appear after a delay counts as pending. With no indicator in the scene the result
    // is false.
    [[nodiscard]] bool indicatorPending() const
    {
        auto* activity = dynamic_cast<UIActivityIndicator*>(app.findByClass("UIActivityIndicator"));
        return activity && (activity->isSpinnerShown() || activity->indicator->getNumberOfRunningActions() > 0);
    }
    // The demo player's stone list from the home's feature 3, once its rows came.
    std::shared_ptr<EquipListCtrl> openStoneList()
    {
        // The order matters: the login comes first because the next two lines use the user data
        // and the home screen, and the reminder is set before the tab opens the list, whose start
        // segment comes from `remind`.
        logIn(1, true);
        USER_DATA()["remind"]["stone"] = 0;
        HomeCtrl::live()->selectTab(3, Json());
        EXPECT_TRUE(waitForRequests("/card/bag_list", 1));
        return EquipListCtrl::live();
    }
    // Taps the compose button of the first stone of the composition's grid; false when there is none.
    bool composeFirst(ComposeStoneCtrl& compose, size_t composed)
    {
        // A missing row leaves the button null, so a missing row and a missing button both end in
        // false.
        auto* row = compose.gridTable()->cellAtIndex(0);
        auto* button = row ? engine::NodeQuery::findByName(*row, "composeButton") : nullptr;
        if (!button)
            return false;
        tapAndSettle(*button);
        // `composed` is the total of composition requests expected so far, not an increase: 1 for
        // the first call in a test.
        return waitForRequests("/stone/combin", composed);
    }
};

TEST_F(ItemsFlow, TheEquipmentListCombinesStrengthensAndReloadsInPlace)
{
    logIn(1, true);                                   // the demo player's server
    ASSERT_NE(HomeCtrl::live(), nullptr);
    app.tap(*HomeCtrl::live()->deskButton(2));
    ASSERT_TRUE(waitForRequests("/card/bag_list", 1));
    auto list = EquipListCtrl::live();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(EquipListCtrl::live()->segment(), 1);

    // Segment 2: the fragment combine; its reply replaces the row.
    auto* menu = list->segmentBar()->getChildren().front().get();
    // Menu children count from 0, so at(1) is segment 2. The same menu pointer is used again
    // further down to return to segment 1.
    app.tap(*menu->getChildren().at(1));
    ASSERT_TRUE(waitForRequests("/card/bag_list", 2));
    auto* fragment = dynamic_cast<EquipCell*>(list->tableView()->cellAtIndex(0));
    ASSERT_NE(fragment, nullptr);
    tapAndSettle(*fragment->rightButton());
    ASSERT_TRUE(waitForRequests("/card/do_combin_part", 1));
    EXPECT_EQ(param(app.requests().back(), "bid"), "7401");
    // Checked in the stored rows first and then on the cell, so both the data and its display must
    // follow the reply.
    EXPECT_EQ(readInt(element(EquipListCtrl::live()->rows(), 0), "sutff_num"), 2);
    // Fetched again because the table may show the row with another cell after the update, and the
    // old pointer would then describe the wrong one.
    fragment = dynamic_cast<EquipCell*>(list->tableView()->cellAtIndex(0));
    ASSERT_NE(fragment, nullptr);
    EXPECT_FALSE(fragment->rightButton()->isTouchEnabled()) << "the new record's btn 0";

    // Segment 1, scrolled a little: the strengthening panel, twice, then closed.
    app.tap(*menu->getChildren().at(0));
    ASSERT_TRUE(waitForRequests("/card/bag_list", 3));
    engine::TableView& table = *list->tableView();
    // 40 past the top, so a reload that went back to the top would show as a difference at the
    // end.
    const float offset = table.minContainerOffset().y + 40;
    table.setContentOffset({0, offset});
    app.advance(0.2);
    auto* row = dynamic_cast<EquipCell*>(table.cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    tapAndSettle(*row->rightButton());
    ASSERT_TRUE(waitForRequests("/card/card_upequip_info", 1));
    auto* panel = dynamic_cast<EquipDetailCtrl*>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get());
    ASSERT_NE(panel, nullptr);
    // The loop waits for request n before tapping again, so the two taps are two strengthenings
    // and not one double tap.
    for (size_t n = 1; n <= 2; ++n) {
        app.tap(*panel->oneButton());
        ASSERT_TRUE(waitForRequests("/card/do_upequip", n));
    }
    EXPECT_EQ(panel->levelLabel()->getString(), "LV 12/30");

    // The reload comes from closing the panel, so the count is taken just before the tap on its
    // close button.
    const size_t lists = requestCount("/card/bag_list");
    auto* close = itemstest::findIn(*panel, "MenuItemImage");
    ASSERT_NE(close, nullptr);
    app.tap(*close);
    ASSERT_TRUE(app.runUntil([&] { return requestCount("/card/bag_list") > lists; }, kBound));
    app.advance(0.5);
    EXPECT_FALSE(indicatorPending()) << "the background reload shows no indicator";
    // The last request is the list's own, with type 3 of segment 1, the segment shown before the
    // panel opened.
    EXPECT_EQ(param(app.requests().back(), "type"), "3");
    EXPECT_EQ(main->modalCount(), 0u);
    EXPECT_FLOAT_EQ(table.getContentOffset().y, offset) << "the same offset";
    // Mode "2" is the reload that keeps the offset.
    EXPECT_EQ(EquipListCtrl::live()->updateType(), "2");

    // Code 51: the card list, then its top button's sale screen.
    main->executeAction(Json{{"action", 2}, {"url", 51}});
    app.advance(0.4);
    // The sale screen is already on top: the code goes through the list and its top button without
    // another tap by the test.
    auto* sale = dynamic_cast<SaleCtrl*>(TabBarController::getTopCtrl().get());
    ASSERT_NE(sale, nullptr);
    ASSERT_TRUE(waitForRequests("/card/sale_list", 1));
    EXPECT_EQ(param(apptest::requestsTo(app, "/card/sale_list").back(), "type"), "11");   // the demo player's cards open on the fragments
    EXPECT_FALSE(sale->isTabBarVisible);
    EXPECT_TRUE(app.errors().empty());
}

TEST_F(ItemsFlow, AStonePickerFromTheTeamTabPutsTheStoneInAndReturnsToTheRebuiltRoot)
{
    logIn(0, false);                                  // "Crimson Peak", the team-tab role
    TabBarController::setSelectedIndex(2, 0);
    app.advance(0.5);
    auto team = TeamCtrl::live();
    ASSERT_NE(team, nullptr);
    auto* view = team->teamEquipView.get();
    ASSERT_NE(view, nullptr);
    // The stones unfolded, then the empty, open stone tile 2 of slot 1.
    tapAndSettle(*view->stoneEquips.at("openBT"));
    auto* tile = dynamic_cast<TeamSlotButton*>(view->stoneEquips.at("2BT").get());
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(tile->isVisible());
    // The tile carries its place as `sub_position`. The same 2 goes out with the pick in
    // "/card/do_active" and is the key of the stone in the team data at the end.
    EXPECT_EQ(readInt(tile->parmter, "sub_position"), 2);
    tapAndSettle(*tile);
    ASSERT_TRUE(waitForRequests("/card/choose_card_list", 1));
    auto* picker = dynamic_cast<ReplaceEquipCtrl*>(TabBarController::getTopCtrl().get());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->showType(), 3);

    size_t teamEvents = 0;
    // The listener writes to a local variable by reference, so it is removed at the end of the
    // test, before `teamEvents` goes out of scope.
    auto listener = app.runtime().getEventDispatcher().addCustomEventListener(
        NEED_UPDATE_TEAM, [&teamEvents](const engine::NamedEvent&) { ++teamEvents; });
    auto* cell = dynamic_cast<EquipCell*>(picker->tableView()->cellAtIndex(0));
    ASSERT_NE(cell, nullptr);
    // A bare tap and not tapAndSettle, whose 0.4 s would run past the short delay in which the
    // picker is still on top.
    app.tap(*cell->rightButton());
    ASSERT_TRUE(app.runUntil([&] { return requestCount("/card/do_active") >= 1; }, kBound));
    EXPECT_EQ(param(app.requests().back(), "sub_position"), "2");
    app.advance(0.1);
    EXPECT_EQ(TabBarController::getTopCtrl().get(), picker) << "not yet";
    // 0.1 s after the request the picker is still shown; after 0.3 s more the tab has returned to
    // its root.
    app.advance(0.3);
    EXPECT_EQ(teamEvents, 1u);
    // A count of 1 is the root alone.
    EXPECT_EQ(TabBarController::popCount(), 1);
    ASSERT_NE(TeamCtrl::live(), nullptr);
    // live() is read again here, since `team` still holds the controller from before the rebuild.
    EXPECT_EQ(TabBarController::getTopCtrl().get(), TeamCtrl::live().get());
    // Reads team[0].stone["2"].bid: the first slot's stone place 2 now holds the picked stone
    // 8201.
    EXPECT_EQ(readInt(field(field(element(field(USER_DATA(), "team"), 0), "stone"), "2"), "bid"), 8201);
    app.runtime().getEventDispatcher().removeEventListener(listener);
}

TEST_F(ItemsFlow, TheBagTabActsRenamesAndSellsThroughTheItemSale)
{
    logIn(1, true);
    TabBarController::setSelectedIndex(5);
    ASSERT_TRUE(waitForRequests("/bag/mylist", 1));
    auto bag = BagCtrl::live();
    ASSERT_NE(bag, nullptr);
    ASSERT_EQ(BagCtrl::live()->rows().size(), 9u);
    // Looks the cell up on every call, because actions on the bag change its rows and a cell kept
    // from before may no longer belong to the index. Gives null when there is no such cell.
    auto rowButton = [&](size_t index) {
        auto* cell = dynamic_cast<MallTypeCell*>(bag->tableView()->cellAtIndex(index));
        return cell ? cell->rightButton() : nullptr;
    };

    // The default action of 105 answers with its count at 0: the row goes.
    ASSERT_NE(rowButton(4), nullptr);
    tapAndSettle(*rowButton(4));
    ASSERT_TRUE(waitForRequests("/bag/opt_bag", 1));
    // Nine rows less one. The removed row was index 4, so row 3, which is used next, keeps its
    // place.
    EXPECT_EQ(BagCtrl::live()->rows().size(), 8u);

    // The rename of 104, closed by its success.
    tapAndSettle(*rowButton(3));
    auto* dialog = dynamic_cast<ResetNameCtrl*>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get());
    ASSERT_NE(dialog, nullptr);
    dialog->getEditBox()->setText("新名字");
    tapAndSettle(*dialog->getOkButton());
    ASSERT_TRUE(waitForRequests("/bag/opt_bag", 2));
    EXPECT_EQ(param(app.requests().back(), "name"), "新名字");
    EXPECT_EQ(main->modalCount(), 0u);

    // The item sale: a held plus, the sale, and back to a reloaded bag.
    tapAndSettle(*bag->saleButton());
    ASSERT_TRUE(waitForRequests("/bag/item_sale_list", 1));
    auto* sale = dynamic_cast<PropsSaleCtrl*>(TabBarController::getTopCtrl().get());
    ASSERT_NE(sale, nullptr);
    auto* first = dynamic_cast<MallTypeCell*>(sale->layout().table->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    const engine::Rect plus = first->plusButton()->getWorldBoundingBox();
    // Press and release take the place of a tap because the repeat depends on how long the finger
    // stays down. The point touched is the centre of the button's box in world coordinates.
    app.press({plus.midX(), plus.midY()});
    app.advance(0.65);                                // the repeat starts after 0.5 s
    app.release({plus.midX(), plus.midY()});
    app.advance(0.3);
    // The count is read back and not assumed, since the number of repeats that fit in the hold
    // depends on the repeat interval.
    const int chosen = readInt(element(sale->rows(), 0), "selectedSaleCount");
    EXPECT_GT(chosen, 1) << "the hold repeats";
    tapAndSettle(*sale->layout().sellButton);
    ASSERT_TRUE(waitForRequests("/bag/item_sale", 1));
    // `bids` joins the item's id and its count with an underscore: a count of 3 would go out as
    // "201_3".
    EXPECT_EQ(param(app.requests().back(), "bids"), "201_" + std::to_string(chosen));
    const size_t lists = requestCount("/bag/mylist");
    tapAndSettle(*itemstest::backButtonOf(*sale));
    ASSERT_TRUE(waitForRequests("/bag/mylist", lists + 1));
    EXPECT_EQ(TabBarController::getTopCtrl().get(), bag.get());
    // The reload puts the server's list in place of the local rows, so the eight rows become nine
    // again.
    EXPECT_EQ(BagCtrl::live()->rows().size(), 9u);
    EXPECT_TRUE(app.errors().empty());
}

TEST_F(ItemsFlow, TheStonePopupLeadsToCompositionWhoseReturnReloadsTheStoneList)
{
    auto list = openStoneList();
    ASSERT_NE(list, nullptr);
    auto* stone = dynamic_cast<EquipCell*>(list->tableView()->cellAtIndex(0));
    ASSERT_NE(stone, nullptr);
    tapAndSettle(*stone->faceButton());
    ASSERT_TRUE(waitForRequests("/card/card_info", 1));
    EXPECT_EQ(param(app.requests().back(), "bid"), "8301");
    EXPECT_EQ(param(app.requests().back(), "type"), "4");
    // The popup is searched for under the list, and not among the modals or the pushed screens.
    auto* popup = dynamic_cast<ComposeStoneDetailCtrl*>(itemstest::findIn(*list, "ComposeStoneDetailCtrl"));
    ASSERT_NE(popup, nullptr) << "a child of the list";
    EXPECT_NE(popup->upperPart(), nullptr);
    EXPECT_EQ(readString(popup->cardInfo(), "name"), "红宝石2");

    tapAndSettle(*popup->button(0));
    ASSERT_TRUE(waitForRequests("/stone/", 1));
    EXPECT_EQ(itemstest::findIn(*list, "ComposeStoneDetailCtrl"), nullptr) << "the popup went";
    // Version 0 goes out because no composition data is stored yet; the request after the return
    // sends "s1".
    EXPECT_EQ(param(app.requests().back(), "cli_ver"), "0");
    auto compose = ComposeStoneCtrl::live();
    ASSERT_NE(compose, nullptr);
    EXPECT_EQ(TabBarController::getTopCtrl().get(), compose.get());

    // Composing a stone is what makes the later back reload the list. Closing a composition screen
    // where nothing was composed sends no list request, as the next test shows.
    ASSERT_TRUE(composeFirst(*compose, 1));
    const size_t lists = requestCount("/card/bag_list");
    tapAndSettle(*itemstest::backButtonOf(*compose));
    ASSERT_TRUE(waitForRequests("/card/bag_list", lists + 1));
    EXPECT_EQ(param(app.requests().back(), "type"), "4");
    EXPECT_EQ(TabBarController::getTopCtrl().get(), list.get());
    // This return reloads from the top, unlike the equipment list after its panel closes, which
    // keeps its offset.
    EXPECT_FLOAT_EQ(list->tableView()->getContentOffset().y, list->tableView()->minContainerOffset().y) << "from its top";

    // The row's button opens composition again: the stored version goes out, the levels come from the store.
    stone = dynamic_cast<EquipCell*>(list->tableView()->cellAtIndex(0));
    ASSERT_NE(stone, nullptr);
    tapAndSettle(*stone->rightButton());
    ASSERT_TRUE(waitForRequests("/stone/", 2));
    EXPECT_EQ(param(app.requests().back(), "cli_ver"), "s1");
    ASSERT_NE(ComposeStoneCtrl::live(), nullptr);
    EXPECT_EQ(ComposeStoneCtrl::live()->levelTable()->numberOfCells(), 4u);
    EXPECT_TRUE(app.errors().empty());
}

// A composition screen that the server's code 74 opens over another, and closes again,
// leaves the lower one's change: its back still tells the stone list to reload.
TEST_F(ItemsFlow, ACompositionOpenedAndClosedOverAnotherKeepsTheLowerOnesChange)
{
    auto list = openStoneList();
    ASSERT_NE(list, nullptr);
    auto* stone = dynamic_cast<EquipCell*>(list->tableView()->cellAtIndex(0));
    ASSERT_NE(stone, nullptr);
    tapAndSettle(*stone->rightButton());
    ASSERT_TRUE(waitForRequests("/stone/", 1));
    // Held here so that the lower screen can still be compared after live() has moved on to the
    // upper one.
    auto lower = ComposeStoneCtrl::live();
    ASSERT_NE(lower, nullptr);
    ASSERT_TRUE(composeFirst(*lower, 1));

    main->executeAction(Json{{"action", 2}, {"url", 74}});
    ASSERT_TRUE(waitForRequests("/stone/", 2));
    auto upper = ComposeStoneCtrl::live();
    ASSERT_NE(upper, lower);
    ASSERT_EQ(TabBarController::getTopCtrl(), upper);
    const size_t lists = requestCount("/card/bag_list");
    tapAndSettle(*itemstest::backButtonOf(*upper));
    ASSERT_EQ(TabBarController::getTopCtrl(), lower);
    // tapAndSettle has let 0.4 s pass, so a reload set off by closing the upper screen would have
    // been counted by now.
    EXPECT_EQ(requestCount("/card/bag_list"), lists) << "nothing composed up there";

    tapAndSettle(*itemstest::backButtonOf(*lower));
    // `lists` still dates from before the upper screen closed, so the request awaited here is the
    // first reload since the lower screen composed.
    EXPECT_TRUE(waitForRequests("/card/bag_list", lists + 1)) << "the lower screen composed";
    EXPECT_EQ(TabBarController::getTopCtrl(), list);
}

TEST_F(ItemsFlow, TheServersCodes59And74OpenTheItemSaleAndComposition)
{
    logIn(1, true);
    main->executeAction(Json{{"action", 2}, {"url", 59}});
    ASSERT_TRUE(waitForRequests("/bag/item_sale_list", 1));
    // Code 59 also switches to the bag's tab, so the sale lies on the bag and the two make a count
    // of 2.
    EXPECT_EQ(main->tabBarController()->currentIndex(), 5);
    EXPECT_NE(dynamic_cast<PropsSaleCtrl*>(TabBarController::getTopCtrl().get()), nullptr);
    EXPECT_EQ(TabBarController::popCount(), 2) << "above the bag";

    main->executeAction(Json{{"action", 2}, {"url", 74}});
    // The item sale is still on top when code 74 arrives, so composition has to open from a screen
    // that isn't the stone list.
    ASSERT_TRUE(waitForRequests("/stone/", 1));
    EXPECT_NE(dynamic_cast<ComposeStoneCtrl*>(TabBarController::getTopCtrl().get()), nullptr);
    EXPECT_TRUE(app.errors().empty());
}

}  // namespace
