// Every screen of the demo world as a player meets it, on a tall and on a short
// window: each visible control lies on the screen and wins a tap at its centre, and
// each visible label lies on the screen and inside the panel it is drawn on. One
// client run per family of screens; each screen is opened by the taps that open it.
#include "ScreenWalkWorld.h"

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

using layouttest::LayoutCheck;
using layouttest::windowName;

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

class ScreenLayout : public layouttest::ScreenWalkWorld {
protected:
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
        closeWithTheBackKey(route.screen);
    }
    void walkAll(const std::vector<Walk>& routes, int tab = 1)
    {
        openOnTab(tab);
        for (const Walk& route : routes)
            walk(route);
    }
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
