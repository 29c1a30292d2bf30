// The demo world through the real login, on the real main scene, modal stack and
// tab stack: a mail of button 4 opens the cross-server arena; the claimable box
// opens in the reel, spins on the virtual clock and shows claimed; a challenge
// plays its fight to its win board, a second to its loss board and back; the
// leaderboard button opens the cross-server tab, whose tiers switch.
#include "app/arena/ArenaCell.h"
#include "app/arena/ArenaState.h"
#include "app/arena/CosmosArenaCtrl.h"
#include "app/arena/CrossSerOpenBoxCtrl.h"
#include "app/arena/CrossServerRankCtrl.h"
#include "app/arena/RankingCtrl.h"
#include "app/battle/FightCtrl.h"
#include "app/battle/support/ShownBoard.h"
#include "app/core/login/LoginWorld.h"
#include "harness/LoggedInWorld.h"
#include "app/core/state/AppGlobals.h"
#include "app/frame/HomeCtrl.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/frame/mail/lettersCtrl.h"
#include "data/JsonRead.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/FakeAudioBackend.h"
#include "engine/core/NodeQuery.h"
#include "engine/views/TableView.h"
#include "quillkit/display/ToolkitAudio.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

namespace {

using logintest::kBound;

class CosmosArenaFlow : public apptest::LoggedInWorld<> {
protected:
    CosmosArenaFlow()
    {
        ToolkitAudio::install(std::make_unique<engine::AudioEngine>(std::make_unique<engine::FakeAudioBackend>()));
    }
    ~CosmosArenaFlow() override { ToolkitAudio::install(nullptr); }
    void waitFor(const std::string& path, size_t count) { ASSERT_TRUE(waitForRequests(path, count, 0.5)) << path; }
};

TEST_F(CosmosArenaFlow, AMailOpensItTheBoxSpinsOpenAChallengeAndTheTierBoard)
{
    ASSERT_NE(logIn(), nullptr);
    app.tap(*HomeCtrl::live()->deskButton(5));
    ASSERT_TRUE(app.runUntil([] { return dynamic_cast<lettersCtrl*>(TabBarController::getTopCtrl().get()); }, kBound));
    auto* letters = dynamic_cast<lettersCtrl*>(TabBarController::getTopCtrl().get());
    waitFor("/message", 1);
    letters->loadingMoreButtonClick();
    ASSERT_TRUE(app.runUntil([&] { return letters->mails().size() >= 4; }, kBound));
    letters->buttonClickAtIndex(4);               // the mail of button 4
    ASSERT_TRUE(app.runUntil([] { return dynamic_cast<CosmosArenaCtrl*>(TabBarController::getTopCtrl().get()); }, kBound));
    auto* arena = dynamic_cast<CosmosArenaCtrl*>(TabBarController::getTopCtrl().get());
    ASSERT_TRUE(app.runUntil([&] { return arena->tableView()->numberOfCells() == 5; }, kBound));
    EXPECT_EQ(arena->boxGroup()->getChildren().size(), 3u);

    // The claimable box: the reel opens it, spins and confirms; the box shows claimed.
    auto* box = arena->boxGroup()->getChildByName("box3");
    ASSERT_NE(box, nullptr);
    app.tap(*box);
    app.advance(0.3);
    auto* reel = dynamic_cast<CrossSerOpenBoxCtrl*>(arena->getChildByName("CrossSerOpenBoxCtrl"));
    ASSERT_NE(reel, nullptr);
    app.tap(*reel->openBoxBtn());
    waitFor("/award/get_award_actvie", 1);
    app.advance(3.2);
    ASSERT_TRUE(reel->openNextBtn()->isVisible());
    app.tap(*reel->openNextBtn());
    app.advance(0.5);
    EXPECT_EQ(arena->getChildByName("CrossSerOpenBoxCtrl"), nullptr);
    EXPECT_EQ(readInt(moduleState<CosmosArenaState>().boxes[2], "status"), 3);

    // A challenge: the fight plays to its win board, and its boxes come back with it.
    const auto challenge = [&]() -> UIButton* {
        for (size_t idx : arena->tableView()->visibleCellIndices())
            if (auto* cell = dynamic_cast<ArenaCell*>(arena->tableView()->cellAtIndex(idx)))
                if (cell->rightButton() && cell->rightButton()->isTouchEnabled())
                    return cell->rightButton();
        return nullptr;
    };
    ASSERT_NE(challenge(), nullptr);
    app.tap(*challenge());
    ASSERT_TRUE(app.runUntil([&] { return app.findByClass("FightCtrl") != nullptr; }, kBound));
    FightResultView* board = battletest::boardWhenRead(app, 300);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(battletest::readBoard(*board),
              (battletest::ShownBoard{"win", "Challenge won across the servers", {"金币 800"}, {}}));
    for (int tap = 0; tap < 12 && app.runtime().getSceneStackDepth() > 1; ++tap) {
        app.tap(engine::Vec2{375, 600});
        app.runUntil([&] { return app.runtime().getSceneStackDepth() == 1; }, 1.0);
    }
    ASSERT_EQ(app.runtime().getSceneStackDepth(), 1u);
    EXPECT_EQ(requestCount("/arenawar/fight"), 1u);
    EXPECT_EQ(readInt(moduleState<CosmosArenaState>().boxes[1], "status"), 2) << "the fight reply's boxes";
    EXPECT_EQ(readInt(USER_DATA()["war_arena"], "fight_times"), 4);
    app.advance(3);
    main->dismissAllModelViewCtrl();
    app.advance(0.3);

    // The second challenge is lost: its message and suggestions, and the one without an action leads back.
    ASSERT_NE(challenge(), nullptr);
    app.tap(*challenge());
    board = battletest::boardWhenRead(app, 300);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(battletest::readBoard(*board),
              (battletest::ShownBoard{"loss", "Your team fell short. Strengthen it and try again.", {},
                                      {"Strengthen the team", "Back to the arena"}}));
    UIButton* back = battletest::suggestion(*board, "Back to the arena");
    ASSERT_NE(back, nullptr);
    app.tap(*back);
    ASSERT_TRUE(app.runUntil([&] { return app.runtime().getSceneStackDepth() == 1; }, kBound));
    EXPECT_EQ(TabBarController::getTopCtrl().get(), arena) << "back on the cross-server arena";
    EXPECT_EQ(requestCount("/arenawar/fight"), 2u);
    app.advance(3);
    main->dismissAllModelViewCtrl();
    app.advance(0.3);

    // The leaderboard on the cross-server tab, and another tier.
    app.tap(*app.findByName("arenaRankingButton"));
    ASSERT_TRUE(app.runUntil([] { return dynamic_cast<RankingCtrl*>(TabBarController::getTopCtrl().get()); }, kBound));
    auto* ranking = dynamic_cast<RankingCtrl*>(TabBarController::getTopCtrl().get());
    EXPECT_EQ(ranking->currentTab(), 3);
    ASSERT_TRUE(app.runUntil([&] { return !ranking->contentNode()->getChildren().empty(); }, kBound));
    auto* panel = dynamic_cast<CrossServerRankCtrl*>(ranking->contentNode()->getChildren()[0].get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->currentSegment(), 2);
    EXPECT_EQ(panel->tableView()->numberOfCells(), 3u);
    engine::Node* gold = engine::NodeQuery::findByText(*panel->segmentBar(), "黄金");
    ASSERT_NE(gold, nullptr);
    const size_t asked = requestCount("/arenawar/rank_list");
    app.tap(*gold);
    waitFor("/arenawar/rank_list", asked + 1);
    EXPECT_EQ(panel->currentSegment(), 1);
    EXPECT_EQ(readString(panel->payload()["list"][0], "nickname"), "Star Lancer");
}

}  // namespace
