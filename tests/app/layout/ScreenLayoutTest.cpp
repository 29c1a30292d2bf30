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
        {"", "", "BarrageCtrl/danmuNode/danmuComment",
         "the comments fly across the upper part of the screen, over what is there"},
        // The chat layer's floating button lies over every screen at the place the player
        // dragged it to (at first the left edge); a drag moves it aside.
        {"", "", "MainScene/BarrageCtrl/barrageSprite", "the floating chat button, dragged to either side edge"},
        // As its skill begins, a fighter grows by 1.2 over T(0.2) and shrinks back at its end
        // (the begin action): one of the outer column reaches past the edge for that while.
        {"fight critical hit", "FightCtrl/Node/field/HeroShadowView/HeroButton", "off the screen",
         "an outer fighter's growth as its skill begins"},
        // The lineup popup's dim is of screen size with its lower left corner at the popup's, and
        // the popup swallows every touch: the hall and the tab bar beneath are not the player's.
        {"lineup popup", "MainScene/TabBarController/", "", "the popup's dim and touch swallowing cover the tab"},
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
        {"", "GuildHallCtrl/hallContent/HallFigure/", "text under MainScene/TabBarController/Node/GuildHallCtrl/HallFigure",
         "a member in front covers the names of the officers behind it"},
        {"", "GuildHallCtrl/HallFigure/", "text under MainScene/TabBarController/Node/GuildHallCtrl/hallContent/HallFigure",
         "an officer in front covers the names of the members behind it"},
        // The war map's turning light shines around a fighting figure, behind its picture,
        // turning 270 degrees every 2 seconds; its rays reach the places around it.
        {"", "GuiFightCtrl/war", "/faceNode/turningLight", "the turning light's rays around a fighting figure"},
        // The raid's layers, back to front: the top-10 group, the own-team group, the crowd,
        // the bottom menu; the crowd's slots 8 and 12 stand partly outside the screen; an
        // attacker not in the room stands outside the screen; the fireballs fly on a
        // full-screen layer in front of all avatars of the crowd.
        {"guild raid", "GuiBossViewCtrl/top10RoleNode/", "text under MainScene/TabBarController/Node/GuiBossViewCtrl/otherRolesNode/",
         "the crowd stands in front of the top ten"},
        {"guild raid", "GuiBossViewCtrl/top10RoleNode/", "text under MainScene/TabBarController/Node/GuiBossViewCtrl/bottomMenuNode/",
         "the bottom menu lies in front of the top ten"},
        {"guild raid", "GuiBossViewCtrl/otherRolesNode/crowdSlot8/", "off the screen", "the crowd's slot 8 at x -40"},
        {"guild raid", "GuiBossViewCtrl/otherRolesNode/crowdSlot12/", "off the screen", "the crowd's slot 12 at x 770"},
        {"guild raid", "GuiBossViewCtrl/otherRolesNode/crowdPlaceholder/", "off the screen",
         "an attacker who is not in the room is drawn outside the screen"},
        {"guild raid", "GuiBossViewCtrl/otherRolesNode/", "GuiBossViewCtrl/otherRolesNode/crowdSkillLayer/",
         "the fireballs fly over the crowd"},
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
    };
    return table;
}

}  // namespace layouttest

namespace {

using layouttest::deskWalks;
using layouttest::hallWalks;
using layouttest::topWalks;
using layouttest::windowName;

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
