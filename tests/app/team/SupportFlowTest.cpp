// The demo world through the login screens to the team tab of its level-30
// role: swipes to the support pages and back with the panel following the
// finger, a member removed from a support page, and a new order saved through
// the formation editor, also from a stage modal that offers it.
#include "app/core/login/LoginWorld.h"
#include "harness/LoggedInWorld.h"
#include "app/core/state/AppGlobals.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/stages/StageDetailCtrl.h"
#include "app/team/Team1Ctrl.h"
#include "app/team/TeamEquipView.h"
#include "app/team/TeamExtView.h"
#include "app/team/TeamListView.h"
#include "app/team/TeamPositionCtrl.h"
#include "app/team/TeamSlot.h"
#include "app/team/support/SupportWorld.h"
#include "data/JsonRead.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

namespace {

using logintest::kBound;
using apptest::param;

class SupportFlow : public apptest::LoggedInWorld<> {
protected:
    Team1Ctrl& logIn()
    {
        EXPECT_NE(LoggedInWorld::logIn(0, true), nullptr);   // "Azure Coast"
        EXPECT_EQ(readInt(field(USER_DATA(), "server"), "id"), 1);
        TabBarController::setSelectedIndex(2, 0);
        app.advance(0.3);
        EXPECT_NE(Team1Ctrl::live1(), nullptr);
        return *Team1Ctrl::live1();
    }
    [[nodiscard]] static int page() { return Team1Ctrl::live1()->pageView->getCurPageIndex(); }
    [[nodiscard]] TeamPositionCtrl* editor() const
    {
        return dynamic_cast<TeamPositionCtrl*>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get());
    }
    [[nodiscard]] TeamExtView* supportPage() const
    {
        return dynamic_cast<TeamExtView*>(app.findByClass("TeamExtView"));
    }
    void saveWithSlotTwoFirst(int saves)
    {
        TeamPositionCtrl* open = editor();
        ASSERT_NE(open, nullptr);
        app.tap(*open->moveButton(2));
        app.advance(0.3);
        for (int i = 0; i < saves; ++i) {
            app.tap(*editor()->saveButton);
            app.advance(0.12);                    // the press ends; the first success closes 0.2 s later
        }
        ASSERT_TRUE(app.runUntil([&] { return requestsTo("/card/do_swap").size() >= static_cast<size_t>(saves); }, kBound));
        EXPECT_EQ(param(requestsTo("/card/do_swap").back(), "sort"), "6002|6001|6003|6004|6005|6006|6007|6008");
        app.advance(0.5);
    }
};

TEST_F(SupportFlow, TheLevelThirtyRoleWorksItsSupportSlotsAndFormation)
{
    Team1Ctrl& team = logIn();
    EXPECT_EQ(TeamListView::getPageCount(), 10);

    // The panel slides out with the finger, and the swipe lands on the last support page.
    const engine::Vec2 mid = team.pageArea()->convertToWorldSpace({375, 300});
    app.press(mid);
    app.move({mid.x + 60, mid.y});
    app.move({mid.x + 120, mid.y});
    app.stepFrame();
    EXPECT_NEAR(team.centreOffset(), 120, 1);
    EXPECT_NEAR(team.teamEquipView->getPositionX(), 120, 1);
    app.move({mid.x + 250, mid.y});
    app.release({mid.x + 250, mid.y});
    app.advance(0.6);
    EXPECT_EQ(page(), 9);
    EXPECT_EQ(team.centreOffset(), Team1Ctrl::kSlideDistance);
    EXPECT_EQ(team.gridArea()->getContentOffset().x, Team1Ctrl::kSupportOffset);
    app.drag(mid, {mid.x - 250, mid.y}, 0.2);
    app.advance(0.6);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(team.centreOffset(), 0);

    // A member removed from the first support page: the reply's support slots rebuild on it.
    const engine::Vec2 grid = team.gridArea()->convertToWorldSpace({300, 115});
    app.drag(grid, {grid.x - 396, grid.y}, 0.4);
    app.advance(1.0);
    app.tap(*team.bottomFace(9));
    app.advance(0.6);
    ASSERT_EQ(page(), 8);
    TeamExtView* support = supportPage();
    ASSERT_NE(support, nullptr);
    ASSERT_NE(support->removeButtons.at(0), nullptr);
    app.tap(*support->removeButtons[0]);
    ASSERT_TRUE(app.runUntil([&] { return !requestsTo("/card/do_off").empty(); }, kBound));
    EXPECT_EQ(param(requestsTo("/card/do_off").back(), "bid"), "6101");
    ASSERT_TRUE(app.runUntil([&] { return supportPage() && supportPage() != support; }, kBound));
    app.advance(0.2);
    EXPECT_EQ(page(), 8);
    EXPECT_EQ(supportPage()->removeButtons.at(0), nullptr) << "the place is empty now";

    // The formation editor: a swap and a save; the editor goes and the team shows the new order.
    Team1Ctrl::live1()->gridArea()->setContentOffset({0, 0});
    app.tap(*Team1Ctrl::live1()->bottomFace(1));
    app.advance(0.6);
    app.tap(*Team1Ctrl::live1()->formationButton());
    app.advance(0.2);
    saveWithSlotTwoFirst(1);
    EXPECT_EQ(main->modalCount(), 0u);
    EXPECT_EQ(readInt(TeamSlot::slot(1), "bid"), 6002);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(readInt(Team1Ctrl::live1()->teamEquipView->teamData, "bid"), 6002);
}

TEST_F(SupportFlow, TheEditorOverAStageModalClosesAloneEvenAfterTwoSaves)
{
    logIn();
    auto stage = StageDetailCtrl::create(Json{{"id", 103}, {"name", "Stage 3"}, {"ico", 305}}, [](bool) {});
    main->presenModelViewCtrl(stage);
    ASSERT_TRUE(app.runUntil([&] { return stage->formationButton()->isVisible(); }, kBound));
    app.tap(*stage->formationButton());
    app.advance(0.2);
    ASSERT_EQ(main->modalCount(), 2u);
    ASSERT_NE(editor(), nullptr);
    saveWithSlotTwoFirst(2);
    app.advance(0.5);
    ASSERT_EQ(main->modalCount(), 1u);
    EXPECT_EQ(main->getViewCtrlByIndex(1), stage) << "the stage modal stays";
}

}  // namespace
