// Every screen of the demo world as a player meets it, on a tall and on a short
// window: each visible control lies on the screen and wins a tap at its centre, and
// each visible label lies on the screen and inside the panel it is drawn on. One
// client run per family of screens; each screen is opened by the taps that open it.
#include "LayoutCheck.h"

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

// A screen and the taps, by node name from the home, that open it.
struct Walk {
    const char* screen;
    std::vector<const char*> taps;
    bool throughGear = false;   // the first tap is on the gear menu, unfolded first when folded
};

// The screens of the home's desk icons, top icons and gear menu, as a player opens them.
const std::vector<Walk>& deskWalks()
{
    static const std::vector<Walk> table{
        {"card list", {"deskIcon1"}},          {"equipment list", {"deskIcon2"}}, {"stone list", {"deskIcon3"}},
        {"mail", {"deskIcon5"}},               {"forge", {"deskIcon7"}},          {"dismantling", {"deskIcon8"}},
        {"markets", {"deskIcon6"}},            {"exchange shop", {"deskIcon9"}},  {"guild", {"deskIcon10"}},
        {"skills", {"deskIcon4"}},             {"card atlas", {"deskIcon12"}},
    };
    return table;
}

const std::vector<Walk>& topWalks()
{
    static const std::vector<Walk> table{
        {"daily schedule", {"topIcon18"}}, {"vip rewards", {"topIcon1"}},   {"login rewards", {"topIcon2"}},
        {"level rewards", {"topIcon3"}},   {"promotions", {"topIcon4"}},    {"operating events", {"topIcon110"}},
        {"monthly card", {"topIcon108"}},  {"top icon 101", {"topIcon101"}}, {"top icon 102", {"topIcon102"}},
        {"top icon 103", {"topIcon103"}},  {"top icon 104", {"topIcon104"}}, {"top icon 105", {"topIcon105"}},
        {"top icon 106", {"topIcon106"}},
        {"help", {"helpButton"}, true},    {"settings", {"setupButton"}, true},
    };
    return table;
}

// The screens of the activity hall's entries, from tab 4.
const std::vector<Walk>& hallWalks()
{
    static const std::vector<Walk> table{
        {"leaderboards", {"rankingEntry"}}, {"server arena", {"arenaEntry"}}, {"cross-server arena", {"cosmosEntry"}},
    };
    return table;
}

// The main scene over the demo player, at one window size, with the check.
class ScreenLayout : public hometest::HomeWorld, public ::testing::WithParamInterface<engine::Size> {
protected:
    ScreenLayout() : HomeWorld(demoAt(GetParam())) {}

    // Steps until no request is in flight, then lets the screen's entry settle.
    void settle()
    {
        app.runUntil([&] { return app.context().http().inFlightCount() == 0; }, hometest::kBound);
        app.advance(1.0);   // the entry slides (half a second) end
    }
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
    void tapTab(int tab)
    {
        UIButton* button = main->tabBarController()->tabbar().button(tab);
        ASSERT_NE(button, nullptr) << tab;
        app.tap(*button);
        settle();
    }

    // The topmost drawn node of that name that a player sees, or none.
    engine::Node* shown(const std::string& name) { return layouttest::shownNode(app, name); }
    // Runs a walk from the home and checks each screen it reaches, then steps back
    // with the phone's back key to the home.
    void walk(const Walk& route)
    {
        SCOPED_TRACE(route.screen);
        if (route.throughGear && !shown(route.taps.front())) {
            ASSERT_NE(shown("gear"), nullptr);
            app.tap(*shown("gear"));
            settle();
        }
        for (const char* name : route.taps) {
            engine::Node* target = shown(name);
            ASSERT_NE(target, nullptr) << name << " is not on the screen";
            app.tap(*target);
            settle();
        }
        expectLaidOut(route.screen);
        for (int i = 0; i < 8 && (main->modalCount() > 0 || TabBarController::popCount() > 1); ++i) {
            app.back();
            settle();
        }
        ASSERT_EQ(main->modalCount(), 0u) << route.screen << " does not close on the back key";
        ASSERT_EQ(TabBarController::popCount(), 1) << route.screen << " does not close on the back key";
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

    const std::vector<std::pair<int, std::string>> tabs{
        {2, "team tab"}, {3, "stage tab"}, {4, "activity hall"}, {5, "bag tab"}, {6, "shop tab"}};
    for (const auto& [tab, name] : tabs) {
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
