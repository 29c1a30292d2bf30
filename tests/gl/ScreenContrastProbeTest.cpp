// The demo world's screens drawn by the GL renderer with the stand-in art, on a tall and
// on a short window, opened as a player opens them from the home: every label a player
// sees stands out from what is drawn behind it, and none lies on a stand-in picture that
// carries a caption of its own (text over text). One client in this process per family
// of screens and window.
#include "ReadableWalks.h"
#include "app/layout/ScreenWalks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using layouttest::Walk;
using layouttest::windowName;

// The card screens of the team tab's page on show and of its centre buttons.
const std::vector<Walk>& cardWalks()
{
    static const std::vector<Walk> table{
        {"card detail", {"pageArea"}},  {"quality upgrade", {"pageArea", "barButton7"}},
        {"level up", {"centreButton1"}}, {"advance", {"centreButton2"}}, {"replace", {"centreButton3"}},
    };
    return table;
}

using ScreenContrast = ReadableWalks<layouttest::WalkWorld>;

TEST_P(ScreenContrast, TheHomeAndTheMainTabs)
{
    HomeCtrl& home = open();
    settle();
    atScreen("home");
    ASSERT_NE(home.gearButton(), nullptr);
    app.tap(*home.gearButton());
    settle();
    atScreen("home unfolded");
    for (const auto& [tab, name] : layouttest::mainTabs()) {
        tapTab(tab);
        atScreen(name);
    }
}

TEST_P(ScreenContrast, TheDeskIconsScreens)
{
    walkAll(layouttest::deskWalks());
}

TEST_P(ScreenContrast, TheTopIconsAndGearScreens)
{
    walkAll(layouttest::topWalks());
}

TEST_P(ScreenContrast, TheTeamTabsCardScreens)
{
    walkAll(cardWalks(), 2);
}

TEST_P(ScreenContrast, TheActivityHallsScreens)
{
    walkAll(layouttest::hallWalks(), 4);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenContrast,
                         ::testing::Values(engine::Size{750, 1334}, engine::Size{750, 1000}), windowName);

}  // namespace
