/*
 * Checks how selecting a tab drives the screen stack, the modal market and the tutorial hints, on
 * a main scene built by the shared fixture. Tests call the controller's functions or select on the
 * bar, then read the fixture's records of screens entered and freed, root arguments and guides
 * asked for. Player and tutorial data are globals, so they are set before the selection or event
 * that reads them.
 */
#include "app/core/state/MyCustomEvent.h"
#include "data/JsonRead.h"
#include "app/frame/TabBar.h"
#include "quillkit/ui/UIButton.h"
#include "engine/events/EventDispatcher.h"
#include "support/MainSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using frametest::Log;
using TabBarControllerTest = frametest::MainSceneFixture;

TEST_F(TabBarControllerTest, TabTwoPicksItsRootByLevelAndHidesTheTopBar)
{
    // The rows place the switch to Team1Ctrl at level >= limit, with 30 used when the limit is
    // null: 29 keeps TeamCtrl, 30 does not. Numbers held as strings count too, and a null level
    // stays below the limit.
    struct Case {
        Json level;
        Json limit;
        const char* root;
    };
    const Case cases[] = {{29, nullptr, "TeamCtrl"}, {30, nullptr, "Team1Ctrl"}, {"30", nullptr, "Team1Ctrl"},
                          {nullptr, nullptr, "TeamCtrl"}, {12, 10, "Team1Ctrl"}, {12, "15", "TeamCtrl"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level.dump() + " / " + c.limit.dump());
        USER_DATA() = {{"v_level", c.level}, {"team_support_limit", c.limit}};
        auto root = TabBarController::setSelectedIndex(2, Json(1));
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->getName(), c.root);
        EXPECT_FALSE(dynamic_cast<BaseCtrl&>(*root).isHeadVisible);
        EXPECT_FALSE(m_main->headView()->isVisible());
        // Leaves tab 2, so the next row selects it afresh.
        TabBarController::setSelectedIndex(1);
    }
}

TEST_F(TabBarControllerTest, BarTapsRebuildADeeperStackAndLeaveARootAlone)
{
    m_rootArgs->clear();
    tabs().tabbar().setSelectedIndex(1);   // the current tab at its root
    EXPECT_TRUE(m_log->empty());
    // With a screen above the root, selecting the same tab frees the old root, then the pushed
    // screen, and only then enters a new root.
    tabs().pushController(screen("a"));
    tabs().tabbar().setSelectedIndex(1);
    EXPECT_EQ(*m_log, (Log{"enter:a", "free:HomeCtrl", "free:a", "enter:HomeCtrl"}));
    EXPECT_EQ(tabs().popCount(), 1);
    tabs().tabbar().setSelectedIndex(2);   // a tap opens the team on page 0
    // One argument comes from the rebuilt home root and one from the team root; the selection at
    // the root added none.
    ASSERT_EQ(m_rootArgs->size(), 2u);
    EXPECT_EQ(m_rootArgs->back(), Json(0));
}

TEST_F(TabBarControllerTest, TabZeroPresentsTheMarketAndKeepsTheStack)
{
    tabs().pushController(screen("a"));
    m_log->clear();
    // Tab 0 opens as a modal, so no root is returned and tab 1 stays current with both its
    // screens.
    EXPECT_EQ(TabBarController::setSelectedIndex(0, {{"index", 2}}), nullptr);
    EXPECT_EQ(m_rootArgs->back(), (Json{{"index", 2}}));
    EXPECT_EQ(m_main->modalCount(), 1u);
    EXPECT_EQ(tabs().currentIndex(), 1);
    EXPECT_EQ(tabs().popCount(), 2);
    EXPECT_EQ(*m_log, (Log{"enter:MarketCtrl"})) << "no screen of the stack is freed";
}

TEST_F(TabBarControllerTest, TutorialHintsOnTheBar)
{
    auto& events = m_runtime->getEventDispatcher();
    // A pending star tutorial waits for the home tab.
    TabBarController::setSelectedIndex(3);
    // On tab 3 the event leaves the 2 in place; reaching tab 1 uses it up, as guide 3 is asked
    // for.
    GUIDE_DATA() = {{"my_star", 2}};
    events.dispatchCustomEvent(NEED_UPDATE_GUIDE_DATA);
    EXPECT_EQ(readInt(GUIDE_DATA(), "my_star"), 2);
    EXPECT_TRUE(m_guides.empty());
    tabs().tabbar().setSelectedIndex(1);
    EXPECT_EQ(readInt(GUIDE_DATA(), "my_star"), 0);
    EXPECT_EQ(m_guides, (std::vector<Json>{{{"id", 3}}}));
    EXPECT_TRUE(MUST_GUIDE_STATE());
    // The stand-in overlay stays; the real guide 3 has no steps and ends at once.
    if (auto* overlay = m_main->getChildByTag(MainScene::kGuideTag))
        overlay->removeFromParent();
    // Lowered by hand, since a raised flag keeps the stage blink from starting, as the last check
    // shows.
    MUST_GUIDE_STATE() = false;

    // The stage hint blinks tab 3 on every other tab, once however often asked.
    GUIDE_DATA() = {{"warn_stage", 1}};
    for (int i = 0; i < 3; ++i)
        events.dispatchCustomEvent(NEED_UPDATE_GUIDE_DATA);
    EXPECT_TRUE(tabs().tabbar().isBlinking(3));
    EXPECT_EQ(tabs().tabbar().button(3)->getNumberOfRunningActions(), 1u);
    tabs().tabbar().setSelectedIndex(5);
    EXPECT_TRUE(tabs().tabbar().isBlinking(3));
    tabs().tabbar().setSelectedIndex(3);
    EXPECT_FALSE(tabs().tabbar().isBlinking(3));
    MUST_GUIDE_STATE() = true;   // a running tutorial leaves the bar alone
    tabs().tabbar().setSelectedIndex(1);
    EXPECT_FALSE(tabs().tabbar().isBlinking(3));
}

TEST_F(TabBarControllerTest, StaticsDoNothingWithoutALiveController)
{
    // Without a controller the getters give null or 0 and commands are dropped: the pushed screen
    // never enters the log.
    MainScene::removeMainSceneData();
    EXPECT_EQ(TabBarController::live(), nullptr);
    EXPECT_EQ(TabBarController::getTopCtrl(), nullptr);
    EXPECT_EQ(TabBarController::popCount(), 0);
    EXPECT_EQ(TabBarController::setSelectedIndex(1), nullptr);
    TabBarController::pushCtrl(screen("lost"));
    TabBarController::msgIndex(6, 3);
    TabBarController::popCtrl();
    advance(0.2f);
    EXPECT_EQ(*m_log, (Log{"free:HomeCtrl"}));
}

// The team screen's centre-button handler belongs to the controller it was
// installed on: a main scene built after a logout does not call the old one.
TEST_F(TabBarControllerTest, TheTeamCentreHandlerGoesWithItsController)
{
    std::vector<int> pressed;
    TabBarController::setTeamCentreButtonHandler([&pressed](int button) { pressed.push_back(button); });
    TabBarController::selectedTeamCenterBt(3);
    EXPECT_EQ(pressed, std::vector<int>{3});

    // The new controller starts without a handler, so 4 reaches nobody; a handler set after the
    // removal has no controller to hold it, so 5 is lost too.
    openMainScene(false);
    TabBarController::selectedTeamCenterBt(4);
    MainScene::removeMainSceneData();
    TabBarController::setTeamCentreButtonHandler([&pressed](int button) { pressed.push_back(button); });
    TabBarController::selectedTeamCenterBt(5);
    EXPECT_EQ(pressed, std::vector<int>{3});
}

}  // namespace
