// The stage tab of the demo world through the real main scene, tab stacks and
// modal stack: the stored chapter list across two runs on one data folder, the
// two lists, a chapter map with its star box claimed, and a fight's record
// applied across a pushed and popped scene up to the next chapter.
#include "StageFlowWorld.h"
#include "app/core/login/LoginWorld.h"
#include "harness/LoginDriver.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBar.h"
#include "app/frame/TabBarController.h"
#include "app/frame/support/SignedClient.h"
#include "app/stages/FBAwardCtrl.h"
#include "app/stages/FBCtrl.h"
#include "app/stages/StageCtrl.h"
#include "engine/core/Scene.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "quillkit/ui/UIButton.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using logintest::kBound;

// Builds on the shared flow fixture, which supplies the logged-in app, the login driver, the main
// scene and the helpers that open the stage tab and chapter 1. The helpers added here leave the
// app settled, so a test can check state right after calling them.
class StageTabFlow : public stagetest::StageFlowBase {
protected:
    // The fatal assertion ends only this helper, not the test that called it, so callers check the
    // resulting list themselves. The half second after the tap gives the list switch time to run
    // on the virtual clock.
    void tapTitle(const char* id)
    {
        engine::Node* title = app.findByText(langCN(id));
        ASSERT_NE(title, nullptr);
        app.tap(*title);
        app.advance(0.5);
    }
    // Chapter 1's map as a won last stage leaves it, its next-chapter button shown.
    StageCtrl* mapWithNextButton(FBCtrl& tab)
    {
        StageCtrl* map = openChapterOne(tab);
        if (!map)
            return nullptr;
        app.advance(0.5);
        // Progress and record must both be in place before the scenes change, because the map
        // picks the record up when it comes back to the front. The 30 here is what the star label
        // later shows as 30/30.
        STAGEDATA()["normal_current"] = 1;
        NEED_UPDATE_STAGE() = {{"star_total", 30}, {"next_stage", "Chapter 2"}};
        // An empty scene stands in for the fight: pushing it covers the map and popping it brings
        // the map back, which is the moment the record is applied. Without the round trip the
        // record would stay unread.
        app.runtime().pushScene(engine::Node::create<engine::Scene>());
        app.advance(0.5);
        app.runtime().popScene();
        app.advance(0.2);
        return map;
    }
};

// The process id in the name keeps test processes running side by side apart, for example
// stage-tab-4711 for process 4711. Whatever a previous process with the same id left there is
// removed first, so the first run starts without a stored list. A second call in one process wipes
// the same folder again.
std::string freshFolder()
{
    const auto folder = std::filesystem::temp_directory_path() / ("stage-tab-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}

// Logs in on the server in that picker row and half and opens the stage tab; null when it does not come.
FBCtrl* openStageTab(AppHarness& app, size_t row, bool left)
{
    logintest::LoginDriver driver(app);
    driver.pick(row, left);
    auto* main = driver.waitFor<MainScene>("MainScene");
    if (!main)
        return nullptr;
    // The main scene gets half a second to settle before its tab bar is tapped.
    app.advance(0.5);
    app.tap(*main->tabBarController()->tabbar().button(3));
    return driver.waitFor<FBCtrl>("FBCtrl");
}

// The expected number of list requests is the loop variable: 1 for the first run, which has to ask
// the server, and 0 for the second, which finds the list stored by the first.
TEST(StageTabRuns, TheChapterListIsAskedForOnceOverTwoRunsOnOneDataFolder)
{
    // Made once outside the loop, since the second run must see what the first one wrote.
    const std::string folder = freshFolder();
    for (const size_t expected : {1u, 0u}) {
        SCOPED_TRACE(expected ? "first run" : "second run");
        AppHarness::Options options = AppHarness::demoWorld();
        options.dataDir = folder;
        AppHarness app(options);
        FBCtrl* tab = openStageTab(app, 1, true);
        ASSERT_NE(tab, nullptr);
        // Both runs must show four rows. That way the zero requests of the second run mean a list
        // read from the folder and not an empty tab.
        ASSERT_TRUE(app.runUntil([&] { return tab->tableView()->numberOfCells() == 4; }, kBound));
        // Leaves time for a late request to go out before the requests are counted.
        app.advance(0.5);
        EXPECT_EQ(apptest::requestsTo(app, "/game/stage_normal_list").size(), expected);
        // The main scene's data outlives the app object of one pass, so it is dropped before the
        // next login.
        MainScene::removeMainSceneData();
    }
    std::filesystem::remove_all(folder);
}

TEST(StageTabRuns, TheEliteListShowsCopiesForThePlayersOfTheOtherServersToo)
{
    // Both passes use picker row 0, once its left half and once its right, each with an app of its
    // own.
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left ? "the first server" : "the second server");
        AppHarness app(AppHarness::demoWorld());
        FBCtrl* tab = openStageTab(app, 0, left);
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(app.runUntil([&] { return tab->tableView()->numberOfCells() > 0; }, kBound));
        engine::Node* elite = app.findByText(langCN("langCN1001072"));
        ASSERT_NE(elite, nullptr);
        app.tap(*elite);
        EXPECT_TRUE(app.runUntil([&] { return FBCtrl::mode() == 2 && tab->tableView()->numberOfCells() > 0; }, kBound))
            << "the copies are listed";
        MainScene::removeMainSceneData();
    }
}

TEST_F(StageTabFlow, SwitchesListsOpensChapterOneAndClaimsAStarBox)
{
    FBCtrl* tab = openTab();
    ASSERT_NE(tab, nullptr);
    tapTitle("langCN1001072");
    // The demo world has three copies and four chapters, so the row count together with the mode
    // shows which list is on screen.
    ASSERT_TRUE(app.runUntil([&] { return FBCtrl::mode() == 2 && tab->tableView()->numberOfCells() == 3; }, kBound));
    auto* lit = dynamic_cast<FBListCell*>(tab->tableView()->cellAtIndex(1));
    ASSERT_NE(lit, nullptr);
    EXPECT_EQ(lit->boxState(), 2);
    EXPECT_EQ(lit->cellState(), ChapterRowState::Current);
    // The copy row tapped twice inside its pending reply: one copy dialog.
    EXPECT_EQ(app.tapTwiceWhileHeld(*lit->rowButton(), "/game/stage_copy_info"), 1u) << "one dialog for a double tap";
    ASSERT_TRUE(app.runUntil([&] { return main->modalCount() > 0; }, kBound));
    // A second dialog would have time to appear here, so the count of one that follows covers both
    // taps.
    app.advance(0.3);
    EXPECT_EQ(main->modalCount(), 1u);
    // The dialog has to go before the other title is tapped, as it lies over the tab.
    main->dismissAllModelViewCtrl();
    app.advance(0.3);
    tapTitle("langCN1001071");
    ASSERT_TRUE(app.runUntil([&] { return FBCtrl::mode() == 1 && tab->tableView()->numberOfCells() == 4; }, kBound));

    StageCtrl* map = openChapterOne(*tab, true);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(TabBarController::getTopCtrl().get(), map);
    EXPECT_EQ(TabBarController::live()->depth(), 2) << "one map over the list";
    EXPECT_EQ(map->stageFaceBt().size(), 10u);
    ASSERT_NE(map->boxItem(3), nullptr);
    // Boxes are numbered from 1 while the data array starts at 0, so box 3 is the entry
    // star_award[2] checked below.
    app.tap(*map->boxItem(3));
    auto* box = driver.waitFor<FBAwardCtrl>("FBAwardCtrl");
    ASSERT_NE(box, nullptr);
    // The dialog can exist before its button is ready to claim, so the tap waits for state 1.
    ASSERT_TRUE(app.runUntil([&] { return box->currentbuttonSatate() == 1; }, kBound));
    app.tap(*box->sdConbt());
    ASSERT_TRUE(app.runUntil([&] { return app.findByName("FBAwardCtrl") == nullptr; }, kBound));
    app.advance(0.5);
    EXPECT_EQ(requestCount("/award/get_star_award"), 1u);
    EXPECT_EQ(map->data()["star_award"][2]["status"], 3) << "the row from the claim's boxes";
    EXPECT_EQ(map->boxItem(3)->getChildByName("sparkle"), nullptr);
}

TEST_F(StageTabFlow, AFightsRecordIsAppliedAfterItsSceneAndTheNextChapterButtonOpensChapterTwo)
{
    FBCtrl* tab = openTab();
    ASSERT_NE(tab, nullptr);
    // What a won last stage leaves: the merged progress and the record for the map.
    StageCtrl* map = mapWithNextButton(*tab);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->starLabel()->getString(), "30/30");
    ASSERT_NE(map->notice(), nullptr);
    ASSERT_NE(map->nextButton(), nullptr);
    // The notice removes itself; 2.5 seconds is enough for it to be gone and no longer lie over
    // the button tapped next.
    app.advance(2.5);
    EXPECT_EQ(map->notice(), nullptr);

    app.tap(*map->nextButton());
    ASSERT_TRUE(app.runUntil(
        [&] {
            auto* top = dynamic_cast<StageCtrl*>(TabBarController::getTopCtrl().get());
            return top && top != map;
        },
        kBound));
    auto* second = dynamic_cast<StageCtrl*>(TabBarController::getTopCtrl().get());
    EXPECT_EQ(second->stageFaceBt().size(), 7u) << "chapter 2";
    // The depth stays at 2, list and map, because the new map replaces the old one. A push would
    // have made it 3.
    EXPECT_EQ(TabBarController::live()->depth(), 2) << "in place of chapter 1";
    EXPECT_EQ(apptest::param(apptest::requestsTo(app, "/game/stage_normal_sub_list").back(), "id"), "2");
}

// The next chapter asked for, then back to the list before the reply: the list stays.
TEST_F(StageTabFlow, TheNextChapterAnsweredAfterGoingBackLeavesTheChapterList)
{
    FBCtrl* tab = openTab();
    ASSERT_NE(tab, nullptr);
    StageCtrl* map = mapWithNextButton(*tab);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->nextButton(), nullptr);
    app.advance(2.5);   // the notice over the map goes
    // The hold must be set before the tap, or the reply could arrive before the back button is
    // pressed.
    app.holdReplies("/game/stage_normal_sub_list");
    // The path may have been asked before this point, so the wait below compares with this count
    // and is met only by a new request.
    const size_t asked = requestCount("/game/stage_normal_sub_list");
    app.tap(*map->nextButton());
    ASSERT_TRUE(app.runUntil([&] { return requestCount("/game/stage_normal_sub_list") == asked + 1; }, kBound));
    app.tap(*map->backButton());
    app.advance(0.5);
    ASSERT_EQ(TabBarController::getTopCtrl().get(), tab);
    // The late reply now reaches an app whose map is already gone from the stack. It must neither
    // push a map nor replace the list, so the top and the depth of 1 are checked after it.
    app.releaseReplies("/game/stage_normal_sub_list");
    app.advance(0.5);
    EXPECT_EQ(TabBarController::getTopCtrl().get(), tab) << "no map replaces the list";
    EXPECT_EQ(TabBarController::live()->depth(), 1);
}

}  // namespace
