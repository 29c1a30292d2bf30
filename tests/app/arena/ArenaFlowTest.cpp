// The demo world through the real login, on the real main scene, modal stack and
// tab stack: navigation code 47 opens the arena; a challenge plays its fight to its
// win board and the post-fight message shows once back on the arena; the band
// counts down, the reset offer's follow-up removes it and the foreground asks
// again for the band alone; the leaderboard switches tabs and opens a lineup
// with the tier digits; the rules button opens the reward tiers.
#include "app/arena/ArenaAwardRuleCtrl.h"
#include "app/arena/ArenaCell.h"
#include "app/arena/ArenaCtrl.h"
#include "app/arena/ArenaRankCtrl.h"
#include "app/arena/RankingCtrl.h"
#include "app/battle/FightCtrl.h"
#include "app/battle/lineup/EnemyFormationCtrl.h"
#include "app/battle/support/ShownBoard.h"
#include "app/core/login/LoginWorld.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/widgets/rank/ArenaRankCell.h"
#include "data/JsonRead.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/FakeAudioBackend.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/NodeQuery.h"
#include "engine/core/Runtime.h"
#include "engine/label/CharMapLabel.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "harness/LoggedInWorld.h"
#include "quillkit/display/ToolkitAudio.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

namespace {

using logintest::kBound;

// GoogleTest builds a new fixture object for each test, so both tests log in and open the arena
// from scratch. The ASSERT checks inside the void helpers leave only the helper on failure: the
// calling test carries on, with the failure recorded.
class ArenaFlow : public apptest::LoggedInWorld<> {
protected:
    ArenaFlow()
    {
        // The toolkit's audio is a process-wide install, so it goes in before a test logs in and
        // runs any screen. The fake backend takes the place of a real device.
        ToolkitAudio::install(std::make_unique<engine::AudioEngine>(std::make_unique<engine::FakeAudioBackend>()));
    }
    // This body runs before the base class destructor, so the engine made for this test is
    // uninstalled before the logged-in world is torn down, and the next fixture installs its own.
    ~ArenaFlow() override { ToolkitAudio::install(nullptr); }
    void waitFor(const std::string& path, size_t count) { ASSERT_TRUE(waitForRequests(path, count, 0.5)) << path; }
    // Goes through the main scene's action the way a navigation link does, then waits twice: first
    // for the controller on top, then for the six rows that its data brings. EXPECT is used
    // because a function that returns a value can't use ASSERT; callers check the result for null
    // instead.
    ArenaCtrl* openArena()
    {
        main->executeAction(Json{{"action", 2}, {"url", 47}});
        EXPECT_TRUE(app.runUntil([] { return dynamic_cast<ArenaCtrl*>(TabBarController::getTopCtrl().get()); }, kBound));
        auto* arena = dynamic_cast<ArenaCtrl*>(TabBarController::getTopCtrl().get());
        // The null check matters when the first wait ran out: the predicate then stays false up to
        // the bound instead of reading through a null pointer.
        EXPECT_TRUE(app.runUntil([&] { return arena && arena->tableView()->numberOfCells() == 6; }, kBound));
        return arena;
    }
    // The first row in sight with a challenge button.
    UIButton* challengeButton(ArenaCtrl& arena)
    {
        // Only rows in sight are searched, since the button found here is tapped on screen. A row
        // whose right button is missing or disabled is passed over, and null comes back when no
        // row qualifies.
        for (size_t idx : arena.tableView()->visibleCellIndices())
            if (auto* cell = dynamic_cast<ArenaCell*>(arena.tableView()->cellAtIndex(idx)))
                if (cell->rightButton() && cell->rightButton()->isTouchEnabled())
                    return cell->rightButton();
        return nullptr;
    }
    // Takes the fight from its start to its result, then taps the screen until only the main scene
    // is left on the stack. The fight must already have been started by the caller.
    void playFightToTheArena()
    {
        ASSERT_TRUE(app.runUntil([&] { return app.findByClass("FightCtrl") != nullptr; }, kBound));
        ASSERT_TRUE(app.runUntil([&] { return app.findByName(FightCtrl::kResultName) != nullptr; }, 300));
        // Each tap gets up to 1.0 to bring the depth down to 1, and the loop condition reads the
        // depth again, so no tap lands after the main scene is back. Twelve taps are the limit, so
        // a fight that never closes fails at the check below instead of looping forever.
        for (int tap = 0; tap < 12 && app.runtime().getSceneStackDepth() > 1; ++tap) {
            app.tap(engine::Vec2{375, 600});
            app.runUntil([&] { return app.runtime().getSceneStackDepth() == 1; }, 1.0);
        }
        ASSERT_EQ(app.runtime().getSceneStackDepth(), 1u);
    }
    // Looks the node up afresh at each call, so it can be used after a screen has been rebuilt.
    // The advance afterwards lets the tap's effects start before the caller looks for them.
    void tapNamed(const std::string& name)
    {
        engine::Node* node = app.findByName(name);
        ASSERT_NE(node, nullptr) << name;
        app.tap(*node);
        app.advance(0.5);
    }
};

// One long test, because each stage starts from what the last one left: the fight reply sets the
// ladder and the band, the band leads to the offer, and the foreground then has to bring back a
// band that the offer removed.
TEST_F(ArenaFlow, AChallengeItsMessageTheBandAndItsOfferAndTheForeground)
{
    ASSERT_NE(logIn(), nullptr);
    ArenaCtrl* arena = openArena();
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->endtime()->getString(), "Season ends in 3 days");
    EXPECT_EQ(arena->bandLabel()->getString(), langCN("langCN1001018") + "01:01");
    // 01:01 is 61 seconds; two seconds later 59 are left. The step crosses the minute on purpose,
    // so both halves of the clock text have to change.
    app.advance(2);
    EXPECT_EQ(arena->bandLabel()->getString(), langCN("langCN1001018") + "00:59") << "the band counts down";

    UIButton* challenge = challengeButton(*arena);
    ASSERT_NE(challenge, nullptr);
    EXPECT_EQ(app.tapTwiceWhileHeld(*challenge, "/arena/fight"), 1u) << "one fight for a double tap";
    // The board has to be read here, before the helper below taps it away.
    FightResultView* board = battletest::boardWhenRead(app, 300);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(battletest::readBoard(*board), (battletest::ShownBoard{"win", "Challenge won", {"金币 500"}, {}}))
        << "the board the fight reply gives";
    playFightToTheArena();
    // The same pointer as before the fight: the arena stayed in its tab underneath, so the
    // controller held by this test is still the live one.
    EXPECT_EQ(TabBarController::getTopCtrl().get(), arena);
    // Checked again after the whole fight, so a second request sent late by the double tap would
    // also be caught.
    EXPECT_EQ(requestCount("/arena/fight"), 1u);
    ASSERT_TRUE(app.runUntil([&] { return app.findByText("You climbed to place 8 of the ladder.") != nullptr; }, 3))
        << "the post-fight message, back on the arena";
    // The stored message is used up by showing it, which is what keeps a later enter from showing
    // it again.
    EXPECT_TRUE(isAbsent(MSG_NEW_POSITION()));
    // The arena opened with six rows, so four can only come from the list in the fight reply.
    EXPECT_EQ(arena->tableView()->numberOfCells(), 4u) << "the fight reply's ladder";
    EXPECT_EQ(readInt(USER_DATA()["arena"], "fight_times"), 4);
    // Counts the nodes bearing the message instead of looking for its absence, because the first
    // message may still be on screen when the second enter is tried.
    auto shown = [&] {
        return engine::NodeQuery::findAll(*app.scene(), [](const engine::Node& n) {
                   return n.dumpText() == "You climbed to place 8 of the ladder.";
               }).size();
    };
    const size_t once = shown();
    arena->onEnter();
    app.advance(0.5);
    EXPECT_EQ(shown(), once) << "shown once: a second enter has nothing to show";
    // Clears the modals and gives them time to go before the next tap aims at the band's button
    // underneath.
    main->dismissAllModelViewCtrl();
    app.advance(3);

    // The band of the fight reply; its offer, and the offer's follow-up that removes it.
    ASSERT_TRUE(arena->alphaLayer() && arena->alphaLayer()->isVisible());
    app.tap(*arena->bandButton());
    waitFor("/arena/show_reset_time", 1);
    engine::Node* endWait = app.findByText("End the wait");
    ASSERT_NE(endWait, nullptr) << "the server's offer";
    app.tap(*endWait);
    waitFor("/arena/buy_reset_time", 1);
    // The follow-up has to do both: take the band off the screen and store 0 as the lock time.
    EXPECT_EQ(arena->alphaLayer(), nullptr);
    EXPECT_EQ(readInt(USER_DATA()["arena"], "lock_time"), 0);

    // The foreground asks again and redraws the band alone.
    const size_t asked = requestCount("/arena/index");
    engine::Runtime::instance()->applicationWillEnterForeground();
    waitFor("/arena/index", asked + 1);
    // The band was null after the offer, so this one was built anew from the foreground's reply.
    ASSERT_NE(arena->alphaLayer(), nullptr);
    EXPECT_TRUE(arena->alphaLayer()->isVisible());
    EXPECT_EQ(arena->bandLabel()->getString(), langCN("langCN1001018") + "00:45");
    EXPECT_EQ(arena->tableView()->numberOfCells(), 4u) << "the rows stay";
    EXPECT_EQ(arena->endtime()->getString(), "Season ends in 3 days");
}

// Walks from the arena to the leaderboard and back, then into the rules. The same arena controller
// must be on top again at the end of the detour.
TEST_F(ArenaFlow, TheLeaderboardsAndTheRewardTiersFromTheArena)
{
    ASSERT_NE(logIn(), nullptr);
    ArenaCtrl* arena = openArena();
    ASSERT_NE(arena, nullptr);
    tapNamed("arenaRankingButton");
    ASSERT_TRUE(app.runUntil([] { return dynamic_cast<RankingCtrl*>(TabBarController::getTopCtrl().get()); }, kBound));
    auto* ranking = dynamic_cast<RankingCtrl*>(TabBarController::getTopCtrl().get());
    waitFor("/rank/top_rank_list", 1);
    EXPECT_EQ(ranking->currentTab(), 1);
    tapNamed("rankIcon2");
    waitFor("/rank/acttopexam_list", 1);
    // The next line takes the first child, so the wait is for a panel to exist, not just for the
    // request. The reference cast there throws if the child is of another type.
    ASSERT_TRUE(app.runUntil([&] { return !ranking->contentNode()->getChildren().empty(); }, kBound));
    // Tab numbers and panel kinds are counted differently: the second icon shows kind 3.
    EXPECT_EQ(dynamic_cast<ArenaRankCtrl&>(*ranking->contentNode()->getChildren()[0]).kind(), 3);
    tapNamed("rankIcon1");
    // Two in all: returning to the first tab asks the server again instead of reusing the first
    // list.
    waitFor("/rank/top_rank_list", 2);
    // Exactly one child shows that switching tabs replaces the panel and does not stack a new one
    // on the old.
    ASSERT_EQ(ranking->contentNode()->getChildren().size(), 1u);
    auto* panel = dynamic_cast<ArenaRankCtrl*>(ranking->contentNode()->getChildren()[0].get());
    ASSERT_NE(panel, nullptr);

    // A row's lineup: its profile request, and the rank in the row's tier digits.
    auto* row = dynamic_cast<ArenaRankCell*>(panel->tableView()->cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    // Counted from before the tap, so that profile requests made earlier don't matter.
    const size_t profiles = requestCount("/user/info");
    app.tap(*row);
    app.advance(0.3);
    // The lineup can be open before its profile is there, so both are waited for; the search for
    // digits below reads through profile().
    ASSERT_TRUE(app.runUntil([] { return EnemyFormationCtrl::current() && EnemyFormationCtrl::current()->profile(); },
                             kBound));
    EXPECT_EQ(requestCount("/user/info"), profiles + 1);
    auto* digits = dynamic_cast<engine::CharMapLabel*>(
        engine::NodeQuery::findByClass(*EnemyFormationCtrl::current()->profile(), "CharMapLabel"));
    ASSERT_NE(digits, nullptr) << "the real tier digits, not the plain stand-in";
    EXPECT_EQ(digits->getString(), "125");
    main->dismissAllModelViewCtrl();
    app.advance(0.3);

    tapNamed("rankBack");
    // Comparing with the pointer from the start shows that going back uncovers the old arena
    // rather than opening a second one.
    ASSERT_TRUE(app.runUntil([&] { return TabBarController::getTopCtrl().get() == arena; }, kBound));
    tapNamed("arenaRulesButton");
    waitFor("/arena/award_rank_list", 1);
    auto* rules = dynamic_cast<ArenaAwardRuleCtrl*>(main->getViewCtrlByIndex(1).get());
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->tableView()->numberOfCells(), 4u);
    EXPECT_EQ(rules->footLabel()->getString(), "Rewards are sent by mail at 22:00.");
}

}  // namespace
