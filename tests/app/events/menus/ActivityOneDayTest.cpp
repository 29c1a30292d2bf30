// The daily list over the demo player's main scene: what each go button opens,
// the guard of the requests, and the refresh that the opened screens ask for
// when they close.
#include "app/core/screens/ScreenNames.h"
#include "app/events/boards/SanctuaryTreasureCtrl.h"
#include "app/events/support/DayListWorld.h"
#include "app/frame/TabBarController.h"
#include "app/frame/support/SignedClient.h"
#include "app/stages/FBactivitiesCtrl.h"
#include "engine/label/Label.h"
#include "engine/core/Runtime.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using eventtest::kBound;

// Runs on the default demo replies, unlike DailyListRefused below, which overrides two of them.
class DailyList : public eventtest::DayListWorld {};

// Codes 7 to 10 appear twice because a pending request blocks them. The exam, boss, stage and
// exploration codes run with the flag set and still go through, so the flag must not be checked
// for them. Codes 106 and 999 lead nowhere: the stage family does not reach 106, and 999 is
// unknown.
TEST_F(DailyList, EachCodeSendsOpensAndHooksTheRefreshAsItsRowOfTheTableSays)
{
    struct Case {
        int code;
        bool connecting;
        const char* request;   // the path sent, "" none
        const char* screen;    // "" none
        const char* shown;     // "pushed", "modal" or ""
        Json args;
    };
    // A null args value means the arguments are not compared. Only code 8 states some: its ranking
    // screen must receive 1.
    const Case cases[]{
        {7, false, "/activity/festival_girl", "", "", Json()},
        {7, true, "", "", "", Json()},
        {8, false, "", "RankingCtrl", "pushed", 1},
        {8, true, "", "", "", Json()},
        {9, false, "", "ArenaCtrl", "pushed", Json()},
        {9, true, "", "", "", Json()},
        {10, false, "", "SanctuaryTreasureCtrl", "modal", Json()},
        {10, true, "", "", "", Json()},
        {17, true, "/activity/exam", "ExamAnswerView", "modal", Json()},
        {19, true, "", "WordBossCtrl", "pushed", Json()},
        {101, true, "/game/stage_act_sub_list", "FBactivitiesCtrl", "modal", Json()},
        {105, false, "/game/stage_act_sub_list", "FBactivitiesCtrl", "modal", Json()},
        {118, true, "/act/tanxian", "InterstellarExplorationCtrl", "pushed", Json()},
        {106, false, "", "", "", Json()},
        {999, false, "", "", "", Json()},
    };
    // The listed screens are replaced by placeholders that record their name and arguments.
    // ExamAnswerView is not in the list, so code 17 opens the real panel and is checked by its
    // type in the last branch.
    standIns({screen::RankingCtrl, screen::ArenaCtrl, screen::SanctuaryTreasureCtrl, screen::WordBossCtrl, screen::FBactivitiesCtrl,
              screen::InterstellarExplorationCtrl});
    const engine::Size visible = app.runtime().getVisibleSize();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << (c.connecting ? " while connecting" : ""));
        ActivityOneDay& daily = openList();
        const size_t sent = app.requests().size();
        // The world lives through the whole loop, so counts are taken as differences. Codes 101
        // and 105, for instance, add to the same path.
        const size_t sentThere = *c.request ? requestsTo(c.request) : 0;
        daily.isConnecting = c.connecting;
        daily.buttonClick(c.code);
        // For a row that sends nothing the condition stays false and the wait runs its full half
        // second, which gives an unwanted request time to appear.
        app.runUntil([&] { return app.requests().size() > sent; }, 0.5);
        app.advance(0.3);
        if (*c.request) {
            EXPECT_EQ(requestsTo(c.request), sentThere + 1);
        } else {
            EXPECT_EQ(app.requests().size(), sent);
        }

        // A pushed screen replaces the list as top controller, while a modal leaves the list there
        // and sits on the modal stack. Testing both catches a screen opened the wrong way.
        const bool pushedOne = TabBarController::getTopCtrl().get() != list.get();
        const std::shared_ptr<engine::Node> modal = topModal();
        EXPECT_EQ(pushedOne, std::string(c.shown) == "pushed");
        EXPECT_EQ(modal != nullptr, std::string(c.shown) == "modal");
        engine::Node* opened = pushedOne ? TabBarController::getTopCtrl().get() : modal.get();
        if (!*c.screen) {
            EXPECT_EQ(opened, nullptr);
        } else if (auto* standIn = dynamic_cast<PlaceholderScreen*>(opened)) {
            EXPECT_EQ(standIn->screenName(), c.screen);
            EXPECT_TRUE(static_cast<bool>(standIn->closeCtrlCallback)) << "closing it refreshes the list";
            if (!c.args.is_null())
                EXPECT_EQ(standIn->args(), c.args);
            if (c.code != 19 && c.code != 101 && c.code != 105)
                EXPECT_EQ(standIn->getContentSize(), visible);
        } else {
            EXPECT_NE(dynamic_cast<ExamAnswerView*>(opened), nullptr);
        }
        if (*c.request && std::string(c.request) == "/game/stage_act_sub_list") {
            // The loop keeps the last match, which is this row's own request, because earlier rows
            // may have sent the same path.
            std::string parentId;
            for (const auto& request : app.requests())
                if (request["path"] == c.request)
                    parentId = apptest::param(request, "parent_id");
            // The stage codes carry the parent id as an offset from 100: 101 asks for "1" and 105
            // for "5".
            EXPECT_EQ(parentId, std::to_string(c.code - 100));
        }
        // Pushed and modal screens must go before the next row, or its checks would find the
        // screen left by this one.
        clearStacks();
    }
}

TEST_F(DailyList, TheFestivalGiftIsGuardedUntilHalfASecondAfterItsAnswer)
{
    openList();
    FoundationCell* cell = row(7);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->claimButton(), nullptr);
    app.tap(*cell->claimButton());
    ASSERT_TRUE(waitForRequests("/activity/festival_girl", 1));
    app.tap(*cell->claimButton());
    app.advance(0.2);
    EXPECT_EQ(requestsTo("/activity/festival_girl"), 1u) << "a second tap within the window sends nothing";
    // Together with the 0.2 before it this makes 0.7 seconds since the first request was seen,
    // enough for the answer and the half second after it.
    app.advance(0.5);
    app.tap(*cell->claimButton());
    EXPECT_TRUE(waitForRequests("/activity/festival_girl", 2)) << "past the window a tap sends again";
}

// No placeholder is registered here, so the real list is built. The row's click fetches the sub
// list and hands the reply over, which is why one request in total must be enough.
TEST_F(DailyList, TheStageRowOpensTheRealSubListFilledWithItsReply)
{
    openList();
    tapGo(101);
    ASSERT_TRUE(waitForRequests("/game/stage_act_sub_list", 1));
    ASSERT_TRUE(app.runUntil([&] { return dynamic_cast<FBactivitiesCtrl*>(topModal().get()) != nullptr; }, kBound));
    auto* stages = dynamic_cast<FBactivitiesCtrl*>(topModal().get());
    EXPECT_EQ(stages->infoLabel()->getString(), "No activity stage is open today.") << "the day list's reply, shown";
    EXPECT_EQ(stages->tableView()->numberOfCells(), 0u);
    app.advance(0.3);
    EXPECT_EQ(requestsTo("/game/stage_act_sub_list"), 1u) << "the opened list asks for nothing of its own";
    EXPECT_TRUE(static_cast<bool>(stages->closeCtrlCallback)) << "closing it refreshes the day list";
}

// The list is already filled when it opens, so the first request for it can only come from a later
// refresh. Closing the board runs its close callback, and the list must then reload once without
// jumping.
TEST_F(DailyList, TheFirstRefreshSendsNothingAndClosingTheTreasureBoardRefreshesOnceAtTheSameOffset)
{
    ActivityOneDay& daily = openList();
    EXPECT_TRUE(daily.loaded());
    EXPECT_EQ(requestsTo("/main/day_list"), 0u);
    engine::TableView& table = *daily.tableView();
    // The offset chosen below is the minimum plus 100. It is a valid scroll position short of 0
    // only if the minimum lies under -100.
    ASSERT_LT(table.minContainerOffset().y, -100) << "the demo rows overflow the list";
    tapGo(10);
    auto board = std::dynamic_pointer_cast<SanctuaryTreasureCtrl>(topModal());
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(app.runUntil([&] { return board->closeButton() != nullptr; }, kBound));
    const engine::Vec2 offset{0, table.minContainerOffset().y + 100};
    table.setContentOffset(offset);
    tapAndSettle(*board->closeButton());
    EXPECT_EQ(main->modalCount(), 0u);
    ASSERT_TRUE(waitForRequests("/main/day_list", 1));
    // A further second lets a second refresh show itself, should the close callback run twice.
    app.advance(1);
    EXPECT_EQ(requestsTo("/main/day_list"), 1u);
    EXPECT_EQ(table.getContentOffset(), offset);
    EXPECT_EQ(daily.rows().size(), 7u);
}

TEST_F(DailyList, ARowWithoutTheGoButtonShowsItsTitleAndItsIconOnlyTheTooltip)
{
    openList();
    FoundationCell* cell = row(19);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->claimButton(), nullptr);
    ASSERT_NE(cell->iconButton(), nullptr);
    const size_t sent = app.requests().size();
    tapAndSettle(*cell->iconButton());
    engine::Node* tip = list->getChildByName("iconTips");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getLocalZOrder(), 10);
    engine::Node* text = app.findByText("世界BOSS中午醒来。");
    ASSERT_NE(text, nullptr);
    // The text is searched for in the whole app, so climbing its parents proves that it belongs to
    // this tooltip and not to another node with the same words.
    const engine::Node* up = text;
    while (up && up != tip)
        up = up->getParent();
    EXPECT_EQ(up, tip) << "the tooltip shows the row's tips";
    EXPECT_EQ(app.requests().size(), sent);
    EXPECT_EQ(main->modalCount(), 0u);
}

// Row 8 has an entry in the player's own list and takes its maximum from there.
TEST_F(DailyList, ThePlayersCountReplacesTheRowsMaximum)
{
    openList();
    FoundationCell* ranking = row(8);
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(FoundationCell::activityMaximum(ranking->curCellData()), "10") << "act_list of the player: 8 -> 10";
    FoundationCell* quiz = row(17);
    ASSERT_NE(quiz, nullptr);
    EXPECT_EQ(FoundationCell::activityMaximum(quiz->curCellData()), "3");
}

}  // namespace

namespace {

// Both overridden routes answer with a refusal, so a click sends its request but gets no data to
// open a screen with.
class DailyListRefused : public eventtest::DayListWorld {
protected:
    DailyListRefused()
        : DayListWorld(eventtest::demoWith(
              {eventtest::refusal("/act/tanxian"), eventtest::refusal("/game/stage_act_sub_list")}))
    {
    }
};

TEST_F(DailyListRefused, ARefusedExplorationOrSubListOpensNothingAndLeavesNoGuard)
{
    // Each code has its own path, so waiting for one request holds in both passes. Code 102 stands
    // for the stage rows.
    for (const auto& [code, path] : {std::pair{118, "/act/tanxian"}, std::pair{102, "/game/stage_act_sub_list"}}) {
        SCOPED_TRACE(code);
        ActivityOneDay& daily = openList();
        daily.buttonClick(code);
        ASSERT_TRUE(waitForRequests(path, 1));
        app.advance(0.3);
        EXPECT_EQ(TabBarController::getTopCtrl(), list);
        EXPECT_EQ(main->modalCount(), 0u);
        // A flag left set after a refusal would block the codes that check it, such as 7 to 10,
        // until something cleared it.
        EXPECT_FALSE(daily.isConnecting);
        clearStacks();
    }
}

}  // namespace
