// The demo world through the login screens to the team tab of its team-tab
// role: the silent team request, swipes and grid taps, both bars opened and
// slid out, the bar actions asking the server, each reply's team rebuilding on
// the same page, and the screens opened with their arguments.
#include "harness/LoggedInWorld.h"
#include "app/core/login/LoginWorld.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/state/AppGlobals.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/items/ComposeStoneCtrl.h"
#include "app/team/support/CardScreenStandIns.h"
#include "app/team/TeamActionBar.h"
#include "app/team/TeamCtrl.h"
#include "app/team/TeamEquipView.h"
#include "app/team/TeamListView.h"
#include "app/team/TeamSlotButton.h"
#include "data/JsonRead.h"
#include "engine/menu/PictureButton.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using apptest::param;

using logintest::kBound;

class TeamTabFlow : public apptest::LoggedInWorld<> {
protected:
    TeamTabFlow() { teamtest::standInCardScreens(app.context().screens()); }
    ~TeamTabFlow() override
    {
        if (TeamEquipView::stonesExpanded() && TeamCtrl::live() && TeamCtrl::live()->teamEquipView)
            TeamCtrl::live()->teamEquipView->fold();
    }

    // Waits for the request, then for the rebuild its reply's team asks for: a panel other than `panel`.
    void expectRebuilt(const std::string& path, size_t count, const std::shared_ptr<TeamEquipView>& panel)
    {
        TeamCtrl& team = *TeamCtrl::live();
        ASSERT_TRUE(app.runUntil([&] { return requestsTo(path).size() >= count; }, kBound)) << path;
        ASSERT_TRUE(app.runUntil([&] { return team.teamEquipView && team.teamEquipView != panel; }, kBound)) << path;
        app.advance(0.3);
    }
    [[nodiscard]] static TeamSlotButton* slot(int index)
    {
        return dynamic_cast<TeamSlotButton*>(TeamCtrl::live()->teamEquipView->guideEquip.at(index).get());
    }
    [[nodiscard]] static int page() { return TeamCtrl::live()->pageView->getCurPageIndex(); }
    // A bar button pressed, and what it opened: a placeholder on the tab's stack or the modal stack.
    PlaceholderScreen* press(int slotIndex, int tag)
    {
        app.tap(*slot(slotIndex));
        app.advance(0.4);
        const auto bar = TeamEquipView::openBar();
        EXPECT_NE(bar, nullptr);
        if (!bar)
            return nullptr;
        app.tap(*bar->buttons.at(tag));
        app.advance(0.3);
        if (TabBarController::popCount() > 1)
            return dynamic_cast<PlaceholderScreen*>(TabBarController::getTopCtrl().get());
        return dynamic_cast<PlaceholderScreen*>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get());
    }
    void clearStacks()
    {
        main->dismissAllModelViewCtrl();
        TabBarController::popRootCtrl();
        app.advance(0.3);
    }
};

TEST_F(TeamTabFlow, TheTeamTabRoleWorksItsTeamThroughTheServer)
{
    ASSERT_NE(logIn(0, false), nullptr);          // "Crimson Peak"
    ASSERT_EQ(readInt(field(USER_DATA(), "server"), "id"), 2);

    TabBarController::setSelectedIndex(2, 0);
    ASSERT_NE(TeamCtrl::live(), nullptr);
    TeamCtrl& team = *TeamCtrl::live();
    EXPECT_FALSE(team.showIndicator) << "the team request goes out silently";
    ASSERT_TRUE(app.runUntil([&] { return !requestsTo("/card/main_team").empty(); }, kBound));
    app.advance(0.3);
    EXPECT_TRUE(team.showIndicator);

    // A swipe and a grid tap.
    const engine::Vec2 mid = team.pageArea()->convertToWorldSpace({375, 300});
    app.drag(mid, {mid.x - 250, mid.y}, 0.2);
    app.advance(0.6);
    EXPECT_EQ(page(), 1);
    app.tap(*team.bottomFace(1));
    app.advance(0.6);
    EXPECT_EQ(page(), 0);

    // The equipment bar and the stone bar, each opened and slid out.
    app.tap(*slot(1));
    app.advance(0.4);
    ASSERT_NE(TeamEquipView::openBar(), nullptr);
    app.tap(*slot(1));
    app.advance(0.7);
    EXPECT_EQ(TeamEquipView::openBar(), nullptr);
    app.tap(*team.teamEquipView->stoneEquips.at("openBT"));
    app.advance(0.4);
    app.tap(*slot(5));
    app.advance(0.4);
    ASSERT_NE(TeamEquipView::openBar(), nullptr);
    EXPECT_STREQ(TeamEquipView::openBar()->className(), "TeamStoneBar");
    app.tap(*slot(5));
    app.advance(0.7);
    app.tap(*team.teamEquipView->openArrowBt);
    app.advance(0.4);

    // Strengthen, unequip and one-click equip: each reply's team rebuilds page 0.
    auto panel = team.teamEquipView;
    press(3, 3);
    expectRebuilt("/card/do_upequip", 1, panel);
    const auto upequip = requestsTo("/card/do_upequip").back();
    EXPECT_EQ(param(upequip, "auto"), "1");
    EXPECT_EQ(param(upequip, "bid"), "7013");
    EXPECT_NE(app.findByText("-150"), nullptr);
    EXPECT_EQ(page(), 0);
    panel = team.teamEquipView;
    press(3, 5);
    expectRebuilt("/card/do_off", 1, panel);
    EXPECT_EQ(param(requestsTo("/card/do_off").back(), "bid"), "7013");
    EXPECT_EQ(readInt(slot(3)->curEquip, "default"), 1) << "slot 3 is empty now";
    panel = team.teamEquipView;
    app.tap(*team.equipAllButton());
    expectRebuilt("/card/do_active_equip", 1, panel);
    EXPECT_EQ(param(requestsTo("/card/do_active_equip").back(), "position"), "1");
    EXPECT_EQ(readInt(slot(3)->curEquip, "bid"), 7013);
    EXPECT_EQ(page(), 0);

    // The screens the bars open, with their arguments.
    struct Case {
        int slot, tag;
        const char* screen;
        Json args;
    };
    const Case cases[]{
        {1, 1, "CardRebornCtrl", {{"cid", 101}, {"bid", 7011}, {"title", "长剑"}}},
        {1, 2, "CardAdvancedCtrl", {{"type", 3}, {"bid", 7011}}},
        {1, 4, "CardDetailCtrl", Json()},
        {2, 6, "ReplaceEquipCtrl",
         {{"showType", 2},
          {"parmter", {{"type", 3}, {"equip_type", 2}, {"position", 1}, {"sub_position", 2}, {"cid", 312}}},
          {"position", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        PlaceholderScreen* opened = press(c.slot, c.tag);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->screenName(), c.screen);
        if (!c.args.is_null())
            EXPECT_EQ(opened->args(), c.args);
        else
            EXPECT_EQ(field(opened->args(), "buttons"), (Json{4, 2, 6, 5}));
        clearStacks();
        if (TeamEquipView::openBar()) {
            app.tap(engine::Vec2{375, 1300});
            app.advance(0.3);
        }
    }

    // The stone bar: compose opens its screen, improve asks the server.
    app.tap(*team.teamEquipView->stoneEquips.at("openBT"));
    app.advance(0.4);
    press(5, 1);
    EXPECT_NE(dynamic_cast<ComposeStoneCtrl*>(TabBarController::getTopCtrl().get()), nullptr);
    clearStacks();
    app.tap(engine::Vec2{375, 1300});
    app.advance(0.3);
    panel = team.teamEquipView;
    press(5, 2);
    expectRebuilt("/stone/do_better", 1, panel);
    EXPECT_EQ(param(requestsTo("/stone/do_better").back(), "bid"), "8011");
}

}  // namespace
