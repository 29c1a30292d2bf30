// The stage modals in the demo world through the real main scene, tab stacks and
// modal stack: chapter 1's first stage fought (the road pushes the fight scene,
// whose pop brings the map back with the modal gone), a sweep with its board and
// tickets, a copy swept, fought and its box claimed, and code 421's activity list.
#include "StageFlowWorld.h"
#include "app/battle/FightCtrl.h"
#include "app/battle/result/FightSweepView.h"
#include "app/core/login/LoginWorld.h"
#include "harness/LoginDriver.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBar.h"
#include "app/frame/TabBarController.h"
#include "app/stages/CopyAwardCtrl.h"
#include "app/stages/CopyDetailCtrl.h"
#include "app/stages/FBCtrl.h"
#include "app/stages/FBactivitiesCell.h"
#include "app/stages/FBactivitiesCtrl.h"
#include "app/stages/StageCtrl.h"
#include "app/stages/StageDetailCtrl.h"
#include "engine/core/Scene.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

namespace {

using logintest::kBound;

// Both tests fight through the same scene hand-over, so the steps that see a fight through to its
// end live here.
class StageModalsFlow : public stagetest::StageFlowBase {
protected:
    // The fight plays to its board and the board's go-on closes it: the fight scene pops and
    // the main scene enters again.
    void closeFight()
    {
        // Assigned inside the polled condition, so the pointer is ready once the wait succeeds. A
        // failed ASSERT_ leaves only this helper; the calling test goes on with its next line.
        FightCtrl* fight = nullptr;
        ASSERT_TRUE(app.runUntil(
            [&] { return (fight = dynamic_cast<FightCtrl*>(app.findByClass("FightCtrl"))) != nullptr; }, kBound))
            << "the road's hand-over to the fight scene";
        EXPECT_TRUE(has(fight->reply(), "fight"));
        // The fight has to play out before the board appears, hence a far longer limit than a
        // screen change gets.
        ASSERT_TRUE(app.runUntil([&] { return app.findByName(FightCtrl::kResultName) != nullptr; }, 300))
            << "the fight plays to its board";
        // Each tap gets up to a second to pop the scene. The loop ends as soon as the depth is
        // back to 1, the main scene alone, and twelve taps bound it if that doesn't happen.
        for (int tap = 0; tap < 12 && app.runtime().getSceneStackDepth() > 1; ++tap) {
            app.tap(engine::Vec2{375, 600});
            app.runUntil([&] { return app.runtime().getSceneStackDepth() == 1; }, 1.0);
        }
        ASSERT_EQ(app.runtime().getSceneStackDepth(), 1u) << "the board's go-on pops the fight";
        app.advance(0.5);
    }
};

TEST_F(StageModalsFlow, StageOneIsFoughtAndAnotherSweptOnChapterOne)
{
    FBCtrl* tab = openTab();
    ASSERT_NE(tab, nullptr);
    auto* map = openChapterOne(*tab);
    ASSERT_NE(map, nullptr);

    app.tap(*map->stageFaceBt()[0].button);
    ASSERT_TRUE(app.runUntil([&] { return StageDetailCtrl::live() && StageDetailCtrl::live()->fightButton()->isVisible(); },
                             kBound));
    // Taken before the fight, because the test later asks this same modal whether it still has a
    // parent, when live() could no longer be relied on to return it.
    auto modal = StageDetailCtrl::live();
    EXPECT_EQ(modal->getTag(), StageCtrl::kStageModalTag);
    EXPECT_EQ(modal->titleLabel()->getString(), "Dockside");
    EXPECT_FALSE(modal->sweepButton()->isVisible()) << "stage 101 offers the fight alone";
    app.tap(*modal->fightButton());
    closeFight();
    EXPECT_EQ(requestCount("/fight/stage_normal"), 1u);
    // Waits on the parent rather than on live(), so it is this modal's own removal that is
    // checked.
    ASSERT_TRUE(app.runUntil([&] { return modal->getParent() == nullptr; }, kBound)) << "the map closed it";
    EXPECT_EQ(TabBarController::getTopCtrl().get(), map);
    EXPECT_TRUE(map->stageFaceBt()[1].button->isVisible()) << "stage 2 shows";
    // Index 1 is where a first modal sits and index 2 what opens over it, so an empty index 1
    // means that the stack is clear.
    EXPECT_EQ(main->getViewCtrlByIndex(1), nullptr) << "no modal left";

    // Stage 3 offers both; its sweep shows the board and the new ticket count.
    app.advance(3);                               // the kept fight message's turn
    // Clears whatever opened during those three seconds, so that the tap reaches the map and the
    // next modal lands at index 1.
    main->dismissAllModelViewCtrl();
    app.tap(*map->stageFaceBt()[2].button);
    ASSERT_TRUE(app.runUntil([&] { return StageDetailCtrl::live() && StageDetailCtrl::live()->sweepButton()->isVisible(); },
                             kBound));
    auto third = StageDetailCtrl::live();
    // The text is tickets needed, then tickets held: a sweep here costs one, so 1/5 becomes 1/4
    // below.
    EXPECT_EQ(third->ticketLabel()->getString(), "1/5");
    EXPECT_TRUE(third->formationButton()->isVisible());
    app.tap(*third->sweepButton());
    ASSERT_TRUE(app.runUntil([&] { return third->ticketLabel()->getString() == "1/4"; }, kBound));
    EXPECT_NE(dynamic_cast<FightSweepView*>(main->getViewCtrlByIndex(2).get()), nullptr) << "the sweep board, on top";
}

TEST_F(StageModalsFlow, ACopyIsSweptFoughtAndItsBoxClaimedAndCode421OpensTheActivityModal)
{
    FBCtrl* tab = openTab();
    ASSERT_NE(tab, nullptr);
    engine::Node* copies = app.findByText(langCN("langCN1001072"));
    ASSERT_NE(copies, nullptr);
    app.tap(*copies);
    // The mode alone isn't enough: the rows must also have arrived before cell 0 is fetched.
    ASSERT_TRUE(app.runUntil([&] { return FBCtrl::mode() == 2 && tab->tableView()->numberOfCells() == 3; }, kBound));
    auto* first = dynamic_cast<FBListCell*>(tab->tableView()->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    app.tap(*first->rowButton());
    ASSERT_TRUE(app.runUntil([&] { return CopyDetailCtrl::live() != nullptr; }, kBound));
    auto copy = CopyDetailCtrl::live();
    EXPECT_EQ(copy->getTag(), 11);
    app.tap(*copy->sweepButton());
    // One sweep uses up one of the copy's five fights and one ticket, so both labels drop from 5
    // to 4.
    ASSERT_TRUE(app.runUntil([&] { return copy->timesLabel()->getString() == "4/5"; }, kBound));
    EXPECT_EQ(copy->ticketLabel()->getString(), "1/4");
    ASSERT_NE(dynamic_cast<FightSweepView*>(main->getViewCtrlByIndex(2).get()), nullptr);
    // Only the top controller goes; the copy modal beneath must stay, since its fight button is
    // tapped next.
    main->dismissModelViewCtrl();                 // the board
    app.advance(0.6);
    // The cell is looked up afresh on each call, so no pointer is kept across a change of the
    // list. A missing cell or label gives an empty text.
    auto timesLeft = [tab] {
        auto* cell = dynamic_cast<FBListCell*>(tab->tableView()->cellAtIndex(0));
        return cell && cell->numberLabel() ? cell->numberLabel()->getString() : std::string();
    };
    // Read after the sweep and before the fight, so the difference checked later comes from the
    // fight alone.
    const std::string afterSweep = timesLeft();
    app.tap(*copy->fightButton());
    closeFight();
    EXPECT_EQ(copy->getParent(), nullptr) << "a won copy fight closes the modal";
    EXPECT_NE(timesLeft(), afterSweep) << "the copy list shows the new fights left";
    // The copy modal has already left index 1, so what is found there now is the reward.
    EXPECT_NE(main->getViewCtrlByIndex(1), nullptr) << "the fight's envelope reward stays";
    main->dismissAllModelViewCtrl();
    app.advance(0.5);

    auto* lit = dynamic_cast<FBListCell*>(tab->tableView()->cellAtIndex(1));
    ASSERT_NE(lit, nullptr);
    // State 2 is the one whose box this test can claim; row 0 was used for the fight, so row 1 is
    // untouched so far.
    ASSERT_EQ(lit->boxState(), 2);
    app.tap(*lit->boxNode());
    ASSERT_TRUE(app.runUntil([&] { return CopyAwardCtrl::live() && CopyAwardCtrl::live()->currentbuttonSatate() == 1; },
                             kBound));
    auto box = CopyAwardCtrl::live();
    app.tap(*box->claimButton());
    ASSERT_TRUE(app.runUntil([&] { return box->getParent() == nullptr; }, kBound));
    EXPECT_EQ(requestCount("/award/get_copy_award"), 1u);
    // The claim must also reach the shared stage data, where box 202 is then kept as state 3,
    // apart from the modal that made the claim.
    EXPECT_EQ(readInt(readObject(STAGEDATA(), "copy_award_once"), "202"), 3) << "the tab keeps the box's state";
    EXPECT_NE(main->getViewCtrlByIndex(1), nullptr) << "the claim's reward stays open";
    main->dismissAllModelViewCtrl();

    // The list is opened by running an action instead of tapping through the tab, with the parent
    // id passed in `parm`.
    main->executeAction({{"action", 2}, {"url", 421}, {"parm", {{"parent_id", 31}}}});
    auto* list = driver.waitFor<FBactivitiesCtrl>("FBactivitiesCtrl");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(app.runUntil([&] { return list->tableView()->numberOfCells() == 3; }, kBound));
    app.tap(*list->tableView()->cellAtIndex(0));
    // The copy modal class serves activities too, so isAct is what shows that the right kind
    // opened.
    ASSERT_TRUE(app.runUntil([&] { return CopyDetailCtrl::live() && CopyDetailCtrl::live()->isAct; }, kBound));
    EXPECT_EQ(CopyDetailCtrl::live()->timesLabel()->getString(), "1/2");
}

}  // namespace
