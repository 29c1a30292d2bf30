// The owned lists through the login screens on the demo world: the equipment
// list from the home tab combines a fragment, strengthens a row twice through
// the panel and reloads in place without the indicator; code 51 reaches the
// sale screen through the list's top button. From the team tab, a stone picker
// picks a stone and the tab returns to its rebuilt root.
#include "app/core/login/LoginDriver.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/frame/HomeCtrl.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/items/EquipCell.h"
#include "app/items/EquipDetailCtrl.h"
#include "app/items/EquipListCtrl.h"
#include "app/items/ReplaceEquipCtrl.h"
#include "app/items/SaleCtrl.h"
#include "app/team/TeamCtrl.h"
#include "app/team/TeamEquipView.h"
#include "app/team/TeamSlotButton.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEventListener.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/views/TableView.h"
#include "quillkit/ui/UIActivityIndicator.h"
#include "quillkit/ui/UIButton.h"
#include "app/items/support/ItemsWorld.h"

#include <gtest/gtest.h>

namespace {

using itemstest::param;
using logintest::kBound;

class ItemsFlow : public ::testing::Test {
protected:
    ~ItemsFlow() override { MainScene::removeMainSceneData(); }

    void logIn(size_t row, bool left)
    {
        driver.pick(row, left);
        main = driver.waitFor<MainScene>("MainScene");
        app.advance(0.5);
    }
    [[nodiscard]] size_t requestsTo(const std::string& path) const
    {
        return logintest::requestsTo(app, path).size();
    }
    bool waitFor(const std::string& path, size_t count)
    {
        const bool reached = app.runUntil([&] { return requestsTo(path) >= count; }, kBound);
        app.advance(0.3);
        return reached;
    }
    void tapAndSettle(const engine::Node& node)
    {
        app.tap(node);
        app.advance(0.4);
    }
    [[nodiscard]] bool indicatorPending() const
    {
        auto* activity = dynamic_cast<UIActivityIndicator*>(app.findByClass("UIActivityIndicator"));
        return activity && (activity->isSpinnerShown() || activity->indicator->getNumberOfRunningActions() > 0);
    }

    AppHarness app{AppHarness::demoWorld()};
    logintest::LoginDriver driver{app};
    MainScene* main = nullptr;
};

TEST_F(ItemsFlow, TheEquipmentListCombinesStrengthensAndReloadsInPlace)
{
    logIn(1, true);                                   // the demo player's server
    ASSERT_NE(HomeCtrl::live(), nullptr);
    app.tap(*HomeCtrl::live()->deskButton(2));
    ASSERT_TRUE(waitFor("/card/bag_list", 1));
    auto list = EquipListCtrl::live();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(EquipListCtrl::segment(), 1);

    // Segment 2: the fragment combine; its reply replaces the row.
    auto* menu = list->segmentBar()->getChildren().front().get();
    app.tap(*menu->getChildren().at(1));
    ASSERT_TRUE(waitFor("/card/bag_list", 2));
    auto* fragment = dynamic_cast<EquipCell*>(list->tableView()->cellAtIndex(0));
    ASSERT_NE(fragment, nullptr);
    tapAndSettle(*fragment->rightButton());
    ASSERT_TRUE(waitFor("/card/do_combin_part", 1));
    EXPECT_EQ(param(app.requests().back(), "bid"), "7401");
    EXPECT_EQ(readInt(element(EquipListCtrl::rows(), 0), "sutff_num"), 2);
    fragment = dynamic_cast<EquipCell*>(list->tableView()->cellAtIndex(0));
    ASSERT_NE(fragment, nullptr);
    EXPECT_FALSE(fragment->rightButton()->isTouchEnabled()) << "the new record's btn 0";

    // Segment 1, scrolled a little: the strengthening panel, twice, then closed.
    app.tap(*menu->getChildren().at(0));
    ASSERT_TRUE(waitFor("/card/bag_list", 3));
    engine::TableView& table = *list->tableView();
    const float offset = table.minContainerOffset().y + 40;
    table.setContentOffset({0, offset});
    app.advance(0.2);
    auto* row = dynamic_cast<EquipCell*>(table.cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    tapAndSettle(*row->rightButton());
    ASSERT_TRUE(waitFor("/card/card_upequip_info", 1));
    auto* panel = dynamic_cast<EquipDetailCtrl*>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get());
    ASSERT_NE(panel, nullptr);
    for (size_t n = 1; n <= 2; ++n) {
        app.tap(*panel->oneButton());
        ASSERT_TRUE(waitFor("/card/do_upequip", n));
    }
    EXPECT_EQ(panel->levelLabel()->getString(), "LV 12/30");

    const size_t lists = requestsTo("/card/bag_list");
    auto* close = itemstest::findIn(*panel, "MenuItemImage");
    ASSERT_NE(close, nullptr);
    app.tap(*close);
    ASSERT_TRUE(app.runUntil([&] { return requestsTo("/card/bag_list") > lists; }, kBound));
    app.advance(0.5);
    EXPECT_FALSE(indicatorPending()) << "the background reload shows no indicator";
    EXPECT_EQ(param(app.requests().back(), "type"), "3");
    EXPECT_EQ(main->modalCount(), 0u);
    EXPECT_FLOAT_EQ(table.getContentOffset().y, offset) << "the same offset";
    EXPECT_EQ(EquipListCtrl::updateType(), "2");

    // Code 51: the card list, then its top button's sale screen.
    main->executeAction(Json{{"action", 2}, {"url", 51}});
    app.advance(0.4);
    auto* sale = dynamic_cast<SaleCtrl*>(TabBarController::getTopCtrl().get());
    ASSERT_NE(sale, nullptr);
    ASSERT_TRUE(waitFor("/card/sale_list", 1));
    EXPECT_EQ(param(app.requests().back(), "type"), "11");   // the demo player's cards open on the fragments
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
    EXPECT_EQ(readInt(tile->parmter, "sub_position"), 2);
    tapAndSettle(*tile);
    ASSERT_TRUE(waitFor("/card/choose_card_list", 1));
    auto* picker = dynamic_cast<ReplaceEquipCtrl*>(TabBarController::getTopCtrl().get());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->showType(), 3);

    size_t teamEvents = 0;
    auto listener = app.runtime().getEventDispatcher().addCustomEventListener(
        NEED_UPDATE_TEAM, [&teamEvents](const engine::NamedEvent&) { ++teamEvents; });
    auto* cell = dynamic_cast<EquipCell*>(picker->tableView()->cellAtIndex(0));
    ASSERT_NE(cell, nullptr);
    app.tap(*cell->rightButton());
    ASSERT_TRUE(app.runUntil([&] { return requestsTo("/card/do_active") >= 1; }, kBound));
    EXPECT_EQ(param(app.requests().back(), "sub_position"), "2");
    app.advance(0.1);
    EXPECT_EQ(TabBarController::getTopCtrl().get(), picker) << "not yet";
    app.advance(0.3);
    EXPECT_EQ(teamEvents, 1u);
    EXPECT_EQ(TabBarController::popCount(), 1);
    ASSERT_NE(TeamCtrl::live(), nullptr);
    EXPECT_EQ(TabBarController::getTopCtrl().get(), TeamCtrl::live().get());
    EXPECT_EQ(readInt(field(field(element(field(USER_DATA(), "team"), 0), "stone"), "2"), "bid"), 8201);
    app.runtime().getEventDispatcher().removeEventListener(listener);
}

}  // namespace
