// The demo world's daily list through the home's top icon 18 and the real
// screens it opens: the leaderboard and its refresh, the quiz to its end, the
// treasure board and the exploration board.
#include "app/events/boards/InterstellarExplorationCtrl.h"
#include "app/events/boards/SanctuaryTreasureCtrl.h"
#include "app/events/support/DayListWorld.h"
#include "app/frame/HomeCtrl.h"
#include "app/frame/TabBarController.h"
#include "engine/resources/MissingResources.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using eventtest::kBound;

class DailyListFlow : public eventtest::DayListWorld {
protected:
    struct Cleared {
        Cleared() { engine::MissingResources::instance().clear(); }
    } cleared;

    // Taps the home's icon 18 and waits for the list on top of the tab.
    void openFromHome()
    {
        HomeCtrl& home = open();
        ASSERT_NE(home.topIcon(18), nullptr);
        // Tapped twice while the list's reply is pending: one request, one list.
        const int depth = TabBarController::live()->depth();
        EXPECT_EQ(app.tapTwiceWhileHeld(*home.topIcon(18), "/main/day_list"), 1u)
            << "a tap inside the pending reply asks nothing";
        ASSERT_TRUE(app.runUntil(
            [&] { return dynamic_cast<ActivityOneDay*>(TabBarController::getTopCtrl().get()) != nullptr; }, kBound));
        app.advance(0.3);
        EXPECT_EQ(TabBarController::live()->depth(), depth + 1) << "one list";
        list = std::static_pointer_cast<ActivityOneDay>(TabBarController::getTopCtrl());
    }
    // The list's and the quiz's pictures are all drawn; the card faces of the
    // screens it opens are those screens' own.
    void expectNothingMissing()
    {
        std::ostringstream names;
        for (const auto& name : engine::MissingResources::instance().list())
            if (name.find("cardItem/") == std::string::npos && name.find("cardRole/") == std::string::npos)
                names << "\n  " << name;
        EXPECT_TRUE(names.str().empty()) << "missing from the stand-in set:" << names.str();
    }
};

TEST_F(DailyListFlow, TheHomesIconOpensTheListWhoseRowsOpenTheirScreens)
{
    openFromHome();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->rows().size(), 7u);
    EXPECT_EQ(requestsTo("/main/day_list"), 1u) << "the home's request only";

    // 8: the leaderboard, pushed; closing it refreshes the list once.
    tapGo(8);
    ASSERT_TRUE(app.runUntil([&] { return TabBarController::getTopCtrl() != list; }, kBound));
    EXPECT_STREQ(TabBarController::getTopCtrl()->className(), "RankingCtrl");
    TabBarController::popCtrl();
    app.advance(0.5);
    EXPECT_EQ(TabBarController::getTopCtrl(), list);
    ASSERT_TRUE(waitForRequests("/main/day_list", 2));
    app.advance(0.5);
    EXPECT_EQ(requestsTo("/main/day_list"), 2u);

    // 17: the quiz, answered right, then a dialogue step that asks for the last one.
    tapGo(17);
    ASSERT_TRUE(app.runUntil([&] { return topPanel() != nullptr; }, kBound));
    ExamAnswerView* panel = topPanel();
    ASSERT_EQ(panel->buttons().size(), 3u);
    tapAndSettle(*panel->buttons()[2]);
    app.advance(ExamAnswerView::kAnswerDelay + 0.3);
    ASSERT_NE(topPanel(), nullptr);
    ASSERT_NE(topPanel(), panel);
    panel = topPanel();
    tapAndSettle(*panel->buttons()[0]);
    ASSERT_TRUE(app.runUntil([&] { return topPanel() != panel; }, kBound));
    panel = topPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(main->modalCount(), 1u);
    tapAndSettle(*panel->buttons()[0]);
    EXPECT_EQ(main->modalCount(), 0u) << "the chain ended";
    EXPECT_EQ(requestsTo("/activity/exam"), 3u);

    // 10: the treasure board, presented.
    tapGo(10);
    ASSERT_TRUE(app.runUntil([&] { return dynamic_cast<SanctuaryTreasureCtrl*>(topModal().get()) != nullptr; }, kBound));
    auto board = std::static_pointer_cast<SanctuaryTreasureCtrl>(topModal());
    ASSERT_TRUE(app.runUntil([&] { return board->closeButton() != nullptr; }, kBound));
    tapAndSettle(*board->closeButton());
    EXPECT_EQ(main->modalCount(), 0u);
    ASSERT_TRUE(waitForRequests("/main/day_list", 3));

    // 118: the exploration board after its request, pushed.
    tapGo(118);
    ASSERT_TRUE(waitForRequests("/act/tanxian", 1));
    ASSERT_TRUE(app.runUntil(
        [&] { return dynamic_cast<InterstellarExplorationCtrl*>(TabBarController::getTopCtrl().get()) != nullptr; },
        kBound));
    app.advance(0.5);
    TabBarController::popCtrl();
    app.advance(0.5);
    EXPECT_EQ(TabBarController::getTopCtrl(), list);
    ASSERT_TRUE(waitForRequests("/main/day_list", 4));

    tapAndSettle(*list->closeButton());
    EXPECT_EQ(TabBarController::popCount(), 1);
    expectNothingMissing();
}

}  // namespace
