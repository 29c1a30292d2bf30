/*
 * Drives one logged-in session of the main frame from the outside, through taps, the back key, the
 * return to the foreground and popups that arrive in replies. The fixture registers logging tab
 * roots before the login, and they write their enter and free events into a log shared with the
 * test, which clears it before a step and then compares the exact sequence. Network effects are
 * read from the recorded requests and frames. The steps of the first test build on each other, so
 * their order matters: the tab tour has to end at home for the later back key to bring up the quit
 * dialog.
 */
#include "app/core/state/LangCN.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBar.h"
#include "app/frame/headView/HomeHeadView.h"
#include "app/widgets/reward/AwardPopView.h"
#include "app/widgets/reward/CustomPopView.h"
#include "quillkit/display/CellButton.h"
#include "engine/label/Label.h"
#include "app/core/login/LoginWorld.h"
#include "harness/LoggedInWorld.h"
#include "support/MainSceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using frametest::Log;
using frametest::LogCtrl;
using logintest::kBound;

// The demo world from the title screen to the main frame, with logging tab roots.
class MainFrameFlow : public apptest::LoggedInWorld<> {
protected:
    // The log already exists here, although it is declared further down, because member
    // initializers run before the constructor's body.
    MainFrameFlow() { frametest::registerLoggingRoots(app.context().screens(), m_log); }
    [[nodiscard]] long framesIn(int type) const
    {
        long count = 0;
        // A frame without a type counts as -1 and so matches no real type. The count covers the
        // whole session, so a caller compares it with an earlier value.
        for (const auto& frame : app.frames())
            count += frame["dir"] == "in" && frame.value("type", -1) == type;
        return count;
    }

    std::shared_ptr<Log> m_log = std::make_shared<Log>();
};

TEST_F(MainFrameFlow, LogInSwitchThroughTheTabsOpenAModalAndPressBack)
{
    ASSERT_NE(logIn(1, true, 0.2), nullptr);   // a server that holds the demo player's role
    EXPECT_EQ(*m_log, (Log{"enter:HomeCtrl", "enter:HomeCtrl"}));
    EXPECT_EQ(requestCount("/main/index"), 0u) << "the first build of the home tab sends nothing";
    ASSERT_NE(HomeHeadView::live(), nullptr);
    EXPECT_EQ(HomeHeadView::live()->apLabel()->getString(), "80/100");

    TabBar& bar = main->tabBarController()->tabbar();
    // The login leaves tab 1 selected, so the tour starts at 2 and comes back to 1 last. That way
    // each step is a real switch and `previous` names the root being left.
    const std::vector<std::pair<int, std::string>> tabs{{2, "TeamCtrl"}, {3, "FBCtrl"}, {4, "ActivityHallCtrl"},
                                                        {5, "BagCtrl"},  {6, "MallCtrl"}, {1, "HomeCtrl"}};
    std::string previous = "HomeCtrl";
    for (const auto& [tab, root] : tabs) {
        SCOPED_TRACE(root);
        m_log->clear();
        app.tap(*bar.button(tab));
        app.advance(0.2);
        // The order is part of the check: the old root is freed before the new one enters.
        EXPECT_EQ(*m_log, (Log{"free:" + previous, "enter:" + root}));
        EXPECT_EQ(main->tabBarController()->currentIndex(), tab);
        previous = root;
    }
    // The count was 0 after the login, so the one request comes from the tour, which ends with the
    // return to the home tab.
    EXPECT_TRUE(app.runUntil([&] { return requestCount("/main/index") == 1; }, kBound));

    m_log->clear();
    main->presenModelViewCtrl(BaseCtrl::create<LogCtrl>("modal", m_log));
    // With a modal view open, the back key closes that view and goes no further, so no quit dialog
    // may show yet.
    app.back();
    EXPECT_EQ(main->modalCount(), 0u);
    EXPECT_EQ(*m_log, (Log{"enter:modal", "free:modal"}));
    EXPECT_FALSE(main->exitDialogShown());

    app.back();   // at the home tab's root: the quit dialog, and a button that keeps playing
    ASSERT_TRUE(main->exitDialogShown());
    engine::Node* stay = app.findByText(langCN("langCN1001033"));
    ASSERT_NE(stay, nullptr);
    app.tap(*stay);
    app.advance(0.4);
    EXPECT_FALSE(main->exitDialogShown());
    EXPECT_EQ(app.findByText(langCN("langCN1001033")), nullptr);

    app.runtime().applicationWillEnterForeground();   // back from the phone's home screen
    ASSERT_TRUE(app.runUntil([&] { return requestCount("/main/sync") == 1; }, kBound));
    const auto sync = requestsTo("/main/sync").front();
    EXPECT_EQ(apptest::param(sync, "client_ver"), gameSys().ClientVersion);
    EXPECT_FALSE(apptest::param(sync, "res_ver").empty());

    // The earlier pings are counted first, so only a new incoming frame of type 5 ends the wait.
    // The 61 leaves one second over the ping's period.
    const long pings = framesIn(5);
    EXPECT_TRUE(app.runUntil([&] { return framesIn(5) > pings; }, 61)) << "the 60 s ping";
    EXPECT_TRUE(app.errors().empty());
}

// A type-6 popup in a reply opens its pick dialog on the main scene's own modal
// stack; the confirm sends the pick, and the award that comes back opens above
// it while the pick dialog closes.
TEST_F(MainFrameFlow, APickOnePopupOpensOnTheMainScenesModalStackAndSendsThePick)
{
    ASSERT_NE(logIn(1, true, 0.2), nullptr);

    // The callback is empty because the popup in the reply has to be opened without any help from
    // the caller.
    main->sendRequest("/demo/custom_pop", [](const Json&) {});
    ASSERT_TRUE(app.runUntil([&] { return app.findByClass("CustomPopView") != nullptr; }, kBound));
    app.advance(0.1);
    auto* pick = dynamic_cast<CustomPopView*>(app.findByClass("CustomPopView"));
    ASSERT_NE(pick, nullptr);
    ASSERT_EQ(main->modalCount(), 1u);
    EXPECT_EQ(main->getViewCtrlByIndex(1).get(), pick);

    // This choice has to leave as item 1004 of box 9, in exactly one request.
    pick->pick(2);
    app.tap(*pick->confirmButton());
    ASSERT_TRUE(app.runUntil([&] { return app.findByClass("AwardPopView") != nullptr; }, kBound));
    app.advance(0.1);
    EXPECT_EQ(app.findByClass("CustomPopView"), nullptr);
    // The top view is found by the current count, not by a fixed index, so the check doesn't
    // depend on how many views lie below the award.
    auto top = main->getViewCtrlByIndex(static_cast<int>(main->modalCount()));
    EXPECT_NE(dynamic_cast<AwardPopView*>(top.get()), nullptr);
    EXPECT_EQ(top->getParent(), main);
    const auto picks = requestsTo("/demo/custom_pick");
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(apptest::param(picks.front(), "item_id"), "1004");
    EXPECT_EQ(apptest::param(picks.front(), "box_id"), "9");
    EXPECT_TRUE(app.errors().empty());
}

}  // namespace
