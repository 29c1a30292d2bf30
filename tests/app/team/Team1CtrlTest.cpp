// The team screen from the support level on, on the real main scene against
// the demo world's level-30 role: the root's choice, the pages and faces of the
// support slots, the grid's sideways offset, the panel following the finger at
// the seams, the rebuilds on the support page in view and the support page itself.
#include "app/core/AppContext.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/frame/MainScene.h"
#include "app/team/TeamSlot.h"
#include "engine/core/NodeQuery.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEventListener.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"
#include "support/SupportWorld.h"

#include <gtest/gtest.h>

namespace {

using supporttest::SupportWorld;

// Adds one tap helper to the shared world. The tests set up role data through the callback of
// openTab or selectTeamTab, drive the real screen with taps, drags and scrolls, and then read
// page(), gridOffset() and centreOffset() back.
class SupportScreen : public SupportWorld {
protected:
    // Taps a grid face with the grid scrolled to show it, as a player drags it first.
    void tapFace(int face)
    {
        // Faces 9 and up lie in the support part of the grid, so face 9 needs kSupportOffset while
        // face 8 needs 0. A face scrolled out of view could not be hit by the tap. The 0.6 s
        // afterwards lets the page scroll come to rest.
        team().gridArea()->setContentOffset({face > 8 ? Team1Ctrl::kSupportOffset : 0, 0});
        app.tap(*team().bottomFace(face));
        app.advance(0.6);
    }
};

TEST_F(SupportScreen, TheTeamTabPicksTheSupportScreenFromTheLimitOn)
{
    // The limit is inclusive: 29 stays on the plain screen and 30 gets the support one. The text
    // "30" has to count as the number, and null stands for a role with no `v_level` key at all.
    const std::pair<Json, const char*> cases[]{{29, "TeamCtrl"}, {30, "Team1Ctrl"}, {"30", "Team1Ctrl"},
                                               {Json(), "TeamCtrl"}};
    for (const auto& [level, root] : cases) {
        // The init-capture gives the lambda a real variable to refer to, because C++17 does not
        // let a lambda capture a structured binding directly.
        selectTeamTab(0, [&level = level] {
            if (level.is_null())
                USER_DATA().erase("v_level");
            else
                USER_DATA()["v_level"] = level;
        });
        ASSERT_NE(TeamCtrl::live(), nullptr);
        // Both kinds of root are reached through TeamCtrl::live(), so only the class name tells
        // which one was built.
        EXPECT_STREQ(TeamCtrl::live()->className(), root) << level.dump();
    }
}

TEST_F(SupportScreen, SupportPagesFollowTheOpenTeamPages)
{
    Team1Ctrl& screen = openTab();
    // Eight team pages and two support pages. Pages count from 0 and slots from 1, so with no
    // locked team slot page 8 is slot 9 and page 9 is slot 10.
    EXPECT_EQ(TeamListView::getPageCount(), 10);
    EXPECT_EQ(readInt(USER_DATA(), "teamSMax"), 2);
    EXPECT_EQ(TeamListView::slotOfPage(8), 9);
    EXPECT_EQ(TeamListView::slotOfPage(9), 10);
    // One face past the two open support slots is still drawn, with its level and without touch.
    // The face after that does not exist, so bottomFace gives null for 12.
    UIButton* locked = screen.bottomFace(11);
    ASSERT_NE(locked, nullptr);
    EXPECT_FALSE(locked->isTouchEnabled());
    EXPECT_NE(locked->getChildByName("needLevel"), nullptr);
    EXPECT_EQ(screen.bottomFace(12), nullptr);

    // With team slot 8 locked: seven team pages, then the support pages.
    Team1Ctrl& fewer = openTab(0, [] { USER_DATA()["team"][7] = {{"status", 2}, {"position", 8}, {"need_level", 60}}; });
    // Seven team pages plus two support pages. The support pages move down by one, so the first is
    // at index 7 instead of 8.
    ASSERT_EQ(TeamListView::getPageCount(), 9);
    EXPECT_EQ(Team1Ctrl::firstSupportPage(), 7);
    // Face numbers stay tied to slots while page numbers close up: face 9 now leads to page 7 and
    // face 10 to page 8. Face 3, before the locked slot, keeps page 2 and brings the grid back to
    // 0.
    for (const auto& [face, expected] : {std::pair{9, 7}, {10, 8}, {3, 2}}) {
        tapFace(face);
        app.advance(0.6);
        EXPECT_EQ(page(), expected) << "face " << face;
        EXPECT_EQ(gridOffset(), face > 8 ? Team1Ctrl::kSupportOffset : 0) << "face " << face;
        EXPECT_TRUE(fewer.selectionFrame(face)->isVisible());
    }
}

TEST_F(SupportScreen, FacesScrollThePagesAndTheGridFollows)
{
    Team1Ctrl& screen = openTab();
    EXPECT_EQ(gridOffset(), 0);
    // The support faces are out of the grid's view until it is dragged.
    const engine::Vec2 grid = screen.gridArea()->convertToWorldSpace({300, 115});
    // The finger moves left by 396, which has to uncover the support faces. A dragged offset is
    // compared within 1; after the tap on a face below it must be exact.
    app.drag(grid, {grid.x - 396, grid.y}, 0.4);
    app.advance(1.0);
    EXPECT_NEAR(gridOffset(), Team1Ctrl::kSupportOffset, 1);
    // Tapped without tapFace, which would set the grid offset itself and hide a drag that had not
    // worked.
    app.tap(*screen.bottomFace(10));
    app.advance(0.6);
    EXPECT_EQ(page(), 9);
    EXPECT_EQ(gridOffset(), Team1Ctrl::kSupportOffset);
    EXPECT_EQ(screen.centreOffset(), Team1Ctrl::kSlideDistance) << "the last of two support pages: out to the right";
    tapFace(3);
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(gridOffset(), 0);
    EXPECT_EQ(screen.centreOffset(), 0);
    ASSERT_NE(screen.teamEquipView, nullptr);
    EXPECT_EQ(screen.teamEquipView->getName(), "curEquipNode");
    EXPECT_EQ(readInt(screen.teamEquipView->teamData, "position"), 3);
}

TEST_F(SupportScreen, ThePanelAndTheBandFollowTheFingerAtTheSeams)
{
    Team1Ctrl& screen = openTab();
    struct Case {
        int lastPage;
        float dx;                                 // the finger's move, + right
        float offset;                             // the band's offset from home while the finger is down
    };
    const float out = Team1Ctrl::kSlideDistance;
    // At rest the band is at -out on page 8 and at +out on page 9. A drag to the right on page 8
    // leads back to page 7, so the band returns by 150 to -(out - 150). A drag to the left on page
    // 9 loops to page 0 and gives out - 150. Between pages 8 and 9 nothing moves, as both are
    // support pages.
    const Case cases[]{{0, 150, 150},         {0, -150, 0},         {7, -150, -150},      {7, 150, 0},
                       {8, 150, -(out - 150)}, {8, -150, -out},      {9, -150, out - 150}, {9, 150, out},
                       {3, 150, 0},            {3, -150, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.lastPage) + ", dx " + std::to_string(c.dx));
        scrollTo(c.lastPage);
        // The expected offsets depend on the page the drag starts from, so a wrong start stops the
        // test here.
        ASSERT_EQ(screen.lastPage(), c.lastPage);
        const float before = screen.centreOffset();
        const engine::Vec2 start = screen.pageArea()->convertToWorldSpace({375, 300});
        // Press and moves without a release keep the finger down, so the offset is read in
        // mid-drag and not after the page has settled.
        app.press(start);
        app.move({start.x + c.dx / 2, start.y});
        app.move({start.x + c.dx, start.y});
        app.stepFrame();
        // On page 3, away from the seams, the band must stay exactly where it was before the
        // press, so the table's offset is not used there.
        const float expected = c.lastPage == 3 ? before : c.offset;
        EXPECT_NEAR(screen.centreOffset(), expected, 1);
        if (screen.teamEquipView)
            EXPECT_NEAR(screen.teamEquipView->getPositionX(), expected, 1) << "the panel moves with the band";
        // The touch is cancelled, not lifted, and given time to settle before the next case
        // scrolls to its own page.
        app.cancel();
        app.advance(0.6);
    }
}

TEST_F(SupportScreen, ASwipeFromTheFirstPageShowsTheLastSupportPageOutOfView)
{
    Team1Ctrl& screen = openTab();
    const engine::Vec2 mid = screen.pageArea()->convertToWorldSpace({375, 300});
    app.drag(mid, {mid.x + 60, mid.y}, 0.2);      // short of a page turn
    app.advance(0.6);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(screen.centreOffset(), 0);
    // Page 0 is next to page 9 in the loop, so a long swipe to the right goes backwards over the
    // seam. The swipe to the left below returns the same way.
    app.drag(mid, {mid.x + 250, mid.y}, 0.2);
    app.advance(0.6);
    EXPECT_EQ(page(), 9);
    EXPECT_EQ(screen.centreOffset(), Team1Ctrl::kSlideDistance);
    app.drag(mid, {mid.x - 250, mid.y}, 0.2);
    app.advance(0.6);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(screen.centreOffset(), 0);
}

TEST_F(SupportScreen, SupportChangesRebuildOnTheSupportPageInView)
{
    openTab();
    scrollTo(9);
    const auto list = team().pageView;
    // The reply carries the list the role already has, so the field's presence alone has to cause
    // the rebuild, not a changed value.
    gameState().updateCommondData(Json{{"ok", 1}, {"team_support", SupportSlot::list()}});
    app.advance(0.1);
    EXPECT_NE(team().pageView, list) << "rebuilt";
    EXPECT_EQ(page(), 9);
    EXPECT_EQ(gridOffset(), Team1Ctrl::kSupportOffset);

    // Both fields: the merge announces the team alone, so the screen rebuilds once.
    int teamEvents = 0, supportEvents = 0;
    auto& dispatcher = app.runtime().getEventDispatcher();
    auto a = dispatcher.addCustomEventListener(NEED_UPDATE_TEAM, [&](const engine::NamedEvent&) { ++teamEvents; });
    auto b = dispatcher.addCustomEventListener(NEED_UPDATE_SUPPORT, [&](const engine::NamedEvent&) { ++supportEvents; });
    gameState().updateCommondData(Json{{"ok", 1}, {"team", TeamSlot::team()}, {"team_support", SupportSlot::list()}});
    app.advance(0.1);
    // The sum is checked, so two events, one of each kind, would fail as surely as a repeated one.
    EXPECT_EQ(teamEvents + supportEvents, 1);
    EXPECT_EQ(page(), 9);
    // The listeners hold references to the local counters and must be gone before the function
    // returns.
    dispatcher.removeEventListener(a);
    dispatcher.removeEventListener(b);
}

TEST_F(SupportScreen, TheBottomButtonsAreInertOnASupportPage)
{
    Team1Ctrl& screen = openTab();
    scrollTo(8);
    app.tap(*screen.formationButton());
    app.tap(*screen.equipAllButton());
    app.advance(0.5);
    EXPECT_EQ(main->modalCount(), 0u);
    EXPECT_EQ(requestsTo("/card/do_active_equip"), 0u);
    // The same button on a team page is the counter-check: it opens its modal, so the silence
    // above comes from the support page and not from a missed tap.
    scrollTo(0);
    app.tap(*screen.formationButton());
    app.advance(0.3);
    ASSERT_EQ(main->modalCount(), 1u);
    EXPECT_STREQ(main->getViewCtrlByIndex(1)->className(), "TeamPositionCtrl");
}

TEST_F(SupportScreen, ASupportPageShowsItsMembersBlockAndNote)
{
    // The first slot's title, empty place and block title are far longer than their slots.
    openTab(0, [] {
        Json& slot = USER_DATA()["team_support"][0];
        slot["title"] = std::string(8000, 'T');
        slot["list"][1]["name"] = std::string(8000, 'P');
        slot["list2"]["title"] = std::string(8000, 'B');
    });
    scrollTo(8);
    TeamExtView* first = supportPage();
    ASSERT_NE(first, nullptr);
    // A cut name has kNameChars characters in total: kNameChars - 1 letters and the single
    // ellipsis character.
    for (const char c : {'T', 'P', 'B'})
        EXPECT_NE(engine::NodeQuery::findByText(*first, std::string(display::kNameChars - 1, c) + "\u2026"), nullptr)
            << c << " is cut to its slot";
    EXPECT_NE(first->noteBox, nullptr) << "the note fits under a short block";
    EXPECT_EQ(first->noteLink, nullptr);
    // Both lists are indexed by member. The second member, whose name was replaced above, has no
    // card, so its entry in removeButtons is null rather than left out.
    ASSERT_EQ(first->memberButtons.size(), 2u);
    EXPECT_NE(first->removeButtons[0], nullptr) << "a card has its remove button";
    EXPECT_EQ(first->removeButtons[1], nullptr);

    scrollTo(9);
    TeamExtView* second = supportPage();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->noteBox, nullptr) << "a long block leaves the link";
    ASSERT_NE(second->noteLink, nullptr);
    app.tap(*second->noteLink);
    app.advance(0.1);
    EXPECT_NE(app.findByName("supportNoteTip"), nullptr);
    app.tap(engine::Vec2{375, 700});
    app.advance(0.1);

    // A member without `type` is an empty place, and opens the card picker (a recording stand-in here).
    teamtest::standInCardScreens(app.context().screens());
    app.tap(*second->memberButtons[0]);
    app.advance(0.3);
    ASSERT_NE(pushed(), nullptr);
    EXPECT_EQ(pushed()->screenName(), "ReplaceEquip1Ctrl");
    // The whole argument object is compared, so a missing or additional key fails too. The
    // position has to appear both inside `parmter` and beside it.
    EXPECT_EQ(pushed()->args(), (Json{{"showType", 1}, {"parmter", {{"type", 1}, {"position", 21}}}, {"position", 21}}));
}

}  // namespace
