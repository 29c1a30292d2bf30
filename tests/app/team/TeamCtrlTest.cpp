// The team tab's screen on the real main scene against the demo world's
// team-tab role: the start page, the page loop and its map to slots, rebuilds,
// the centre buttons, the grid and its hints.
#include "app/core/AppContext.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/team/TeamSlot.h"
#include "app/widgets/face/FaceCard.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "quillkit/ui/UIButton.h"
#include "support/TeamWorld.h"

#include <gtest/gtest.h>

namespace {

using teamtest::TeamWorld;

// Sets the statuses of the eight slots (0 filled, 1 open, 2 locked), keeping the cards' records.
void setStatuses(const std::vector<int>& statuses)
{
    Json& team = USER_DATA()["team"];
    for (size_t i = 0; i < statuses.size(); ++i) {
        team[i]["status"] = statuses[i];
        if (statuses[i] != 0) {
            const Json position = team[i]["position"];
            team[i] = {{"status", statuses[i]}, {"position", position}};
        }
    }
}

TEST(TeamStartPage, NoneGivesTheFirstPageAndOutOfRangeTheSecond)
{
    const std::pair<Json, int> cases[]{{Json(), 0}, {5, 5}, {7, 7}, {8, 1}, {9, 1}, {-1, 1}, {"3", 3}};
    for (const auto& [arg, page] : cases)
        EXPECT_EQ(TeamCtrl::startPage(arg), page) << arg.dump();
}

TEST(TeamSlotLevel, TheCapIsTheSmallerOfThePlayersAndTheCards)
{
    resetUserData();
    USER_DATA()["level_max"] = 40;
    EXPECT_EQ(TeamSlot::levelText({{"level", 12}, {"level_max", 60}}), "12/40");
    EXPECT_EQ(TeamSlot::levelText({{"level", 12}}), "12/0");
    EXPECT_EQ(TeamSlot::levelText(Json::object()), "0/0");
    resetUserData();
}

class TeamScreen : public TeamWorld {};

TEST_F(TeamScreen, OpensOnThePageItWasAskedFor)
{
    struct Case {
        Json arg;
        std::vector<int> statuses;                // empty: the role's own team
        int page;
        bool panel;
    };
    const Case cases[]{
        {Json(), {}, 0, true},  {5, {}, 5, true},  {7, {0, 0, 0, 0, 0, 0, 0, 0}, 7, true},
        {8, {}, 1, true},       {9, {}, 1, true},  {-1, {}, 1, true},
        {6, {0, 0, 0, 1, 2, 2, 2, 2}, 0, false},   // at or above the count: nothing scrolls
    };
    Json saved;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg.dump());
        TeamCtrl& screen = openTab(c.arg, [&] {
            if (saved.is_null())
                saved = USER_DATA()["team"];
            USER_DATA()["team"] = saved;
            if (!c.statuses.empty())
                setStatuses(c.statuses);
        });
        EXPECT_EQ(page(), c.page);
        ASSERT_EQ(screen.teamEquipView != nullptr, c.panel);
        if (c.panel) {
            EXPECT_EQ(readInt(screen.teamEquipView->teamData, "position"), TeamListView::slotOfPage(c.page));
        }
        EXPECT_TRUE(screen.selectionFrame(c.panel ? TeamListView::slotOfPage(c.page) : 1)->isVisible());
    }
    EXPECT_TRUE(waitForRequests("/card/main_team", 1));
}

TEST_F(TeamScreen, NavigationCode30OpensTheSlotsPage)
{
    openTab();
    const std::pair<Json, int> cases[]{{{{"position", 5}}, 4}, {Json::object(), 0}};
    for (const auto& [parm, expected] : cases) {
        main->executeAction(Json{{"action", 2}, {"url", 30}, {"parm", parm}});
        app.advance(0.3);
        ASSERT_NE(TeamCtrl::live(), nullptr);
        EXPECT_EQ(page(), expected) << parm.dump();
    }
}

TEST_F(TeamScreen, SwipesLoopOverTheOpenSlots)
{
    TeamCtrl& screen = openTab(5, [] { setStatuses({0, 0, 0, 0, 0, 0, 2, 2}); });
    ASSERT_EQ(TeamListView::getPageCount(), 6);
    const engine::Node& area = *screen.pageArea();
    const engine::Vec2 mid = area.convertToWorldSpace({375, 300});
    app.drag(mid, {mid.x - 250, mid.y}, 0.2);
    app.advance(0.6);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(readInt(TeamCtrl::live()->teamEquipView->teamData, "position"), 1);
    app.drag(mid, {mid.x + 250, mid.y}, 0.2);
    app.advance(0.6);
    EXPECT_EQ(page(), 5);
}

TEST_F(TeamScreen, EachFaceLandsOnItsOwnSlotsPageAroundALockedSlot)
{
    TeamCtrl& screen = openTab(0, [] { setStatuses({0, 0, 0, 0, 2, 0, 1, 2}); });
    ASSERT_EQ(TeamListView::getPageCount(), 6);
    for (const int slot : {6, 7, 1, 4}) {
        app.tap(*screen.bottomFace(slot));
        app.advance(0.6);
        SCOPED_TRACE(slot);
        EXPECT_EQ(TeamListView::slotOfPage(page()), slot);
        EXPECT_EQ(readInt(screen.teamEquipView->teamData, "position"), slot);
        EXPECT_TRUE(screen.selectionFrame(slot)->isVisible());
    }
    // The locked face takes no tap.
    app.tap(*screen.bottomFace(5));
    app.advance(0.6);
    EXPECT_EQ(TeamListView::slotOfPage(page()), 4);
    EXPECT_FALSE(screen.bottomFace(5)->isTouchEnabled());
}

TEST_F(TeamScreen, NoOpenSlotAtAllShowsNoPageAndNoPanel)
{
    TeamCtrl& screen = openTab(3, [] { setStatuses({2, 2, 2, 2, 2, 2, 2, 2}); });
    EXPECT_EQ(TeamListView::getPageCount(), 0);
    EXPECT_EQ(screen.teamEquipView, nullptr);
    TeamCtrl::controllerButtonSelectedIndex(3);
    app.advance(0.3);
    EXPECT_EQ(pushed(), nullptr);
}

TEST_F(TeamScreen, AReplyWithATeamRebuildsOnThePageInView)
{
    TeamCtrl& screen = openTab(3);
    const auto oldPanel = screen.teamEquipView;
    app.tap(*screen.equipAllButton());
    ASSERT_TRUE(waitForRequests("/card/do_active_equip", 1));
    ASSERT_TRUE(app.runUntil([&] { return screen.teamEquipView != oldPanel; }, teamtest::kBound));
    app.advance(0.2);
    EXPECT_EQ(page(), 3);
    EXPECT_EQ(readInt(screen.teamEquipView->teamData, "position"), 4);
    const auto request = app.requests().back();
    EXPECT_EQ(request["path"], "/card/do_active_equip");

    // A new team with three pages: the first page, and no panel until the next page event.
    setStatuses({0, 0, 1, 2, 2, 2, 2, 2});
    engine::Runtime::instance()->getEventDispatcher().dispatchCustomEvent(NEED_UPDATE_TEAM);
    app.advance(0.1);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(screen.teamEquipView, nullptr);
    EXPECT_TRUE(screen.selectionFrame(1)->isVisible());
}

TEST_F(TeamScreen, CentreButtonsActOnThePageInViewAfterATenth)
{
    TeamCtrl& screen = openTab(6);             // slot 7 is open
    for (const int tag : {1, 2}) {
        app.tap(*screen.centreButton(tag));
        app.advance(0.3);
        EXPECT_EQ(pushed(), nullptr) << tag;
    }
    app.tap(*screen.centreButton(3));
    app.advance(0.3);
    ASSERT_NE(pushed(), nullptr);
    EXPECT_EQ(pushed()->screenName(), "ReplaceEquipCtrl");
    EXPECT_EQ(pushed()->args(), (Json{{"showType", 1}, {"parmter", {{"type", 1}, {"position", 7}}}, {"position", 7}}));
    clearStacks();

    // The tap on page 0, the page changes within the tenth: the card of page 2 goes up.
    screen.pageView->scrollToPage(0, false);
    TeamCtrl::controllerButtonSelectedIndex(1);
    screen.pageView->scrollToPage(2, false);
    app.advance(0.3);
    ASSERT_NE(pushed(), nullptr);
    EXPECT_EQ(pushed()->screenName(), "UpgradeCtrl");
    EXPECT_EQ(pushed()->args(), (Json{{"type", 1}, {"bid", 6003}}));
    clearStacks();
    TeamCtrl::controllerButtonSelectedIndex(2);   // through the tab bar's forwarder
    app.advance(0.3);
    ASSERT_NE(pushed(), nullptr);
    EXPECT_EQ(pushed()->screenName(), "CardAdvancedCtrl");
    clearStacks();
}

TEST_F(TeamScreen, TheGridAndCentreHintsReadTheCardsKey9)
{
    TeamCtrl& screen = openTab(1);
    ASSERT_TRUE(waitForRequests("/card/main_team", 1));
    // Card 6002 has `evol` 2: the grid's arrow (any value above 0), not the advance button's (1 only).
    ASSERT_NE(screen.bottomFaceCard(2)->upEvolView, nullptr);
    EXPECT_TRUE(screen.bottomFaceCard(2)->upEvolView->isVisible());
    EXPECT_FALSE(screen.centreHint(2)->isVisible());
    // Card 6001: `up`, `evol` and `new`.
    EXPECT_TRUE(screen.bottomUpMark(1)->isVisible());
    EXPECT_FALSE(screen.bottomUpMark(2)->isVisible());
    screen.pageView->scrollToPage(0, false);
    EXPECT_TRUE(screen.centreHint(1)->isVisible());
    EXPECT_TRUE(screen.centreHint(2)->isVisible());
    EXPECT_EQ(screen.btLevelLabel->getString(), "42/50");
    // A popup's follow-up of "/card/do_active" brings slot 4's page into view at once.
    screen.requestFinishAlertCallback({{"position", 4}}, "/card/do_active");
    EXPECT_EQ(page(), 3);
    screen.requestFinishAlertCallback({{"position", 6}}, "/card/do_upequip");
    EXPECT_EQ(page(), 3);
}

TEST_F(TeamScreen, ATapOnThePageInViewOpensItsCardOrTheSlotPicker)
{
    // A tap at the page area's centre, on the page the tab opened on: its own slot's
    // card, or the picker for an open slot (the page buttons all carry the cell's tag).
    struct Case {
        int page;
        const char* screen;
        int bid;                                  // the card's; 0 for the picker
        int position;                             // the picker's slot
    };
    const Case cases[]{{0, "CardDetailCtrl", 6001, 0}, {1, "CardDetailCtrl", 6002, 0},
                       {4, "CardDetailCtrl", 6005, 0}, {6, "ReplaceEquipCtrl", 0, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.page));
        TeamCtrl& screen = openTab(c.page);
        ASSERT_EQ(page(), c.page);
        const engine::Rect pages = screen.pageView->getWorldBoundingBox();
        app.tap(engine::Vec2{pages.midX(), pages.midY()});
        app.advance(0.2);
        ASSERT_NE(pushed(), nullptr);
        EXPECT_EQ(pushed()->screenName(), c.screen);
        if (c.bid) {
            EXPECT_EQ(readInt(field(pushed()->args(), "card"), "bid"), c.bid);
            EXPECT_EQ(field(pushed()->args(), "buttons"), (Json{1, 7, 2, 3}));
            EXPECT_FALSE(pushed()->isTabBarVisible);
        } else {
            EXPECT_EQ(readInt(pushed()->args(), "position"), c.position);
        }
        clearStacks();
    }
    TeamCtrl& screen = team();
    app.tap(*screen.formationButton());
    app.advance(0.2);
    ASSERT_EQ(main->modalCount(), 1u);
    EXPECT_STREQ(main->getViewCtrlByIndex(1)->className(), "TeamPositionCtrl");
}

TEST_F(TeamScreen, TheCentreHandlerDoesNothingWithoutALiveTeamScreen)
{
    openTab(0);
    TabBarController::setSelectedIndex(1);
    app.advance(0.2);
    ASSERT_EQ(TeamCtrl::live(), nullptr);
    TabBarController::selectedTeamCenterBt(1);
    app.advance(0.3);
    EXPECT_EQ(TabBarController::popCount(), 1);
}

}  // namespace
