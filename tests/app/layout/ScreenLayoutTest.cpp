// Every screen of the demo world as a player meets it, on a tall and on a short
// window: each visible control lies on the screen and wins a tap at its centre, and
// each visible label lies on the screen and inside the panel it is drawn on. One
// client run per family of screens; each screen is opened by the taps that open it.
#include "LayoutCheck.h"
#include "ScreenWalks.h"

#include "app/core/AppContext.h"
#include "app/core/state/AppGlobals.h"
#include "app/frame/HomeCtrl.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/frame/support/HomeWorld.h"
#include "platform/http/HttpClient.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using layouttest::Exception;
using layouttest::LayoutCheck;
using layouttest::Walk;
using layouttest::deskWalks;
using layouttest::hallWalks;
using layouttest::topWalks;

// Breaches that the screens mean, each with its reason.
const std::vector<Exception>& exceptions()
{
    static const std::vector<Exception> table{
        // The broadcast ticker runs its line in from the right edge and out at the left.
        {"", "HornView", "text off the screen", "the ticker scrolls its line across the screen"},
        // A selection frame outlines the face it marks; its middle is open.
        {"", "FaceCard/level", "/selection", "the selected face's frame is drawn over the face"},
        {"", "FaceCard/level", "/chooseFrame", "the chosen card's frame is drawn over the face"},
        // While the next challenge waits, a dark band with its countdown lies across the list.
        {"server arena", "ArenaCtrl/arenaTable", "text under MainScene/TabBarController/Node/ArenaCtrl/alphaLayer",
         "the cooldown band dims the rows under it"},
    };
    return table;
}

// Breaches found and not yet mended. Each is a fault, never an exception: take a row off
// with its mend. Any breach outside both tables fails the check.
const std::vector<Exception>& openFaults()
{
    static const std::vector<Exception> table{
        // The tab bar's top 60 is drawn over the tab screens' lowest 60 units.
        {"", "", "text under MainScene/TabBarController/TabBar/Sprite", "the bar's picture over a list's last row"},
        // Figures drawn larger than their face area (stand-in art sizes).
        {"HomeCtrl", "HomeCtrl/lineUp", "figure overlaps", "the line-up's stand-in figures exceed their places"},
        {"activity hall", "ActivityHallCtrl/", "figure overlaps", "the pedestal's stand-in figures exceed their places"},
        {"", "HomeHeadView/Label", "text under MainScene/TabBarController/Node/HomeCtrl/lineUp",
         "a line-up figure reaches over the top bar"},
        {"activity hall", "pedestalFigure/role", "text under", "pedestal figures and tabs overlap their captions"},
        {"activity hall", "lobbyFigure/roleName", "text under", "a pedestal figure over a lobby name"},
        {"equipment list", "EquipCell/Node/faceButton", "takes no tap at its centre", "the lowest row's face"},
    };
    return table;
}

engine::Size windowOf(const ::testing::TestParamInfo<engine::Size>& info)
{
    return info.param;
}

std::string windowName(const ::testing::TestParamInfo<engine::Size>& info)
{
    return "750x" + std::to_string(static_cast<int>(windowOf(info).height));
}

AppHarness::Options demoAt(engine::Size window)
{
    AppHarness::Options options = AppHarness::demoWorld();
    options.frameSize = window;
    return options;
}

// The main scene over the demo player, at one window size, with the check.
class ScreenLayout : public hometest::HomeWorld, public ::testing::WithParamInterface<engine::Size> {
protected:
    ScreenLayout() : HomeWorld(demoAt(GetParam())) {}

    void settle() { walker.settle(); }
    void expectLaidOut(const std::string& screen)
    {
        const auto breaches = check.check(screen);
        EXPECT_TRUE(breaches.empty()) << LayoutCheck::describe(breaches);
    }
    void expectFiguresApart(const std::string& screen)
    {
        const auto breaches = check.figureOverlaps(screen);
        EXPECT_TRUE(breaches.empty()) << LayoutCheck::describe(breaches);
    }
    void tapTab(int tab) { walker.tapTab(tab); }
    // Runs a walk from the home and checks each screen it reaches.
    void walk(const Walk& route)
    {
        walker.walk(route, [this](const std::string& screen) { expectLaidOut(screen); });
    }
    void walkAll(const std::vector<Walk>& routes, int tab = 1)
    {
        open();
        settle();
        if (tab != 1)
            tapTab(tab);
        for (const Walk& route : routes)
            walk(route);
    }

    layouttest::ScreenWalker walker{app, main};
    LayoutCheck check{app, [] {
                          auto table = exceptions();
                          table.insert(table.end(), openFaults().begin(), openFaults().end());
                          return table;
                      }()};

};

TEST_P(ScreenLayout, TheMainTabsAndTheHome)
{
    HomeCtrl& home = open();
    settle();
    expectLaidOut("HomeCtrl");
    expectFiguresApart("HomeCtrl");
    ASSERT_NE(home.gearButton(), nullptr);
    app.tap(*home.gearButton());
    settle();
    expectLaidOut("HomeCtrl unfolded");

    for (const auto& [tab, name] : layouttest::mainTabs()) {
        tapTab(tab);
        expectLaidOut(name);
        if (tab == 4)
            expectFiguresApart(name);
    }
}

TEST_P(ScreenLayout, TheTeamTabFromTheSupportLevel)
{
    USER_DATA()["v_level"] = 30;
    open();
    settle();
    tapTab(2);
    expectLaidOut("team tab at level 30");
    expectFiguresApart("team tab at level 30");
}

TEST_P(ScreenLayout, TheDeskIconsScreens)
{
    walkAll(deskWalks());
}

TEST_P(ScreenLayout, TheTopIconsAndGearScreens)
{
    walkAll(topWalks());
}

TEST_P(ScreenLayout, TheActivityHallsScreens)
{
    walkAll(hallWalks(), 4);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenLayout, ::testing::Values(engine::Size{750, 1334}, engine::Size{750, 1000}),
                         windowName);

}  // namespace
