// Every screen of the demo world as a player meets it, on a tall and on a short
// window: each visible control lies on the screen and wins a tap at its centre, and
// each visible label lies on the screen and inside the panel it is drawn on. One
// client run per family of screens; each screen is opened by the taps that open it.
#include "LayoutWalk.h"

#include "app/core/state/AppGlobals.h"
#include "app/frame/HomeCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace layouttest {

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
        // The sweep board's strip lies on a button without action that keeps a tap on the strip
        // from closing the board; an item's face takes its tap, and the guard does nothing with it.
        {"", "sweepStrip/", "shares its tap with MainScene/FightSweepView/contentNode/stripGuard",
         "the strip's guard has no action"},
        // A silent button the size of the fragment draw's panel swallows taps on it, so that only
        // taps outside the panel close the popup; the kind buttons lie on it.
        {"", "LuckDrawView/panel/kindButton", "shares its tap with MainScene/LuckDrawView/panel/panelButton",
         "the panel's silent button"},
        // Bullet comments fly in from the right edge and out at the left.
        {"", "BarrageCtrl/danmuNode/danmuComment", "text off the screen", "the comments fly across the screen"},
        {"", "", "text under text MainScene/BarrageCtrl/danmuNode/danmuComment",
         "the comments fly across the upper part of the screen, over what is there"},
        {"", "", "text under MainScene/BarrageCtrl/danmuNode/danmuComment",
         "the comments fly across the upper part of the screen, over what is there"},
        // The chat layer's floating button lies over every screen at the place the player
        // dragged it to (at first the left edge); a drag moves it aside.
        {"", "", "MainScene/BarrageCtrl/barrageSprite", "the floating chat button, dragged to either side edge"},
        // The goal tile's marker is drawn over the tile's face, an award's too.
        {"treasure board", "SanctuaryTreasureCtrl/mapNode/award", "text under MainScene/SanctuaryTreasureCtrl/mapNode/goalMarker",
         "the goal marker covers the award's face on the last tile"},
        // The carousel's side cards stand behind the front card (z-orders 30, 20 and 10).
        {"", "RegisterRoleCtrl/BigFace/Label", "text under RegisterRoleCtrl/BigFace/Sprite",
         "a side card's name bar behind the front card"},
        // The hall's figures stand on rows of slots, each row drawn over the rows behind it,
        // and a tapped slot may hold another figure already.
        // Officers on the hall's content layer, members on the hall itself.
        {"", "GuildHallCtrl/hallContent/HallFigure/", "text under MainScene/TabBarController/Node/GuildHallCtrl/hallContent/HallFigure",
         "a figure in front covers the names of the figures behind it"},
        {"", "GuildHallCtrl/HallFigure/", "text under MainScene/TabBarController/Node/GuildHallCtrl/HallFigure",
         "a figure in front covers the names of the figures behind it"},
        {"", "HallFigure/roleTap", "shares its tap with MainScene/TabBarController/Node/GuildHallCtrl/hallContent/HallFigure/roleTap",
         "overlapping figures share their taps"},
        {"", "HallFigure/roleTap", "shares its tap with MainScene/TabBarController/Node/GuildHallCtrl/HallFigure/roleTap",
         "overlapping figures share their taps"},
    };
    return table;
}

// Breaches found and not yet mended. Each is a fault, never an exception: take a row off
// with its mend. Any breach outside both tables fails the check.
const std::vector<Exception>& openFaults()
{
    static const std::vector<Exception> table{
        // Figures drawn larger than their face area (stand-in art sizes).
        {"HomeCtrl", "HomeCtrl/lineUp", "figure overlaps", "the line-up's stand-in figures exceed their places"},
        {"activity hall", "ActivityHallCtrl/", "figure overlaps", "the pedestal's stand-in figures exceed their places"},
        {"", "HomeHeadView/Label", "text under MainScene/TabBarController/Node/HomeCtrl/lineUp",
         "a line-up figure reaches over the top bar"},
        {"activity hall", "pedestalFigure/role", "text under", "pedestal figures and tabs overlap their captions"},
        {"activity hall", "lobbyFigure/roleName", "text under", "a pedestal figure over a lobby name"},
        {"", "GuiFightCtrl/war", "text under MainScene/TabBarController/Node/GuiFightCtrl/",
         "the war map's stand-in figures reach over the next place's title and under the title plate"},
        {"formation editor", "TeamPositionCtrl/contentView/tileArea/tile", "/faceButton/face/Sprite",
         "the editor's stand-in figures (288 high) exceed their 188-high tiles"},
        {"guild raid", "GuiBossViewCtrl/otherRolesNode/", "text ",
         "the crowd's stand-in figures exceed their places; its outer places stand past the edges"},
        {"guild raid", "GuiBossViewCtrl/top10RoleNode/top10Frame/RaidRole/", "text under",
         "the top ten's stand-in figures cover their captions"},
    };
    return table;
}

}  // namespace layouttest

namespace {

using layouttest::Walk;
using layouttest::windowName;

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

class ScreenLayout : public layouttest::LayoutWalk {};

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
