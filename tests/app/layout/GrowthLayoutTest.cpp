// The screens a player grows the team on, on a tall and on a short window: the stage
// tab's maps and their dialogs, the team tab's screens, the bag's and the shop's. One
// client run per family; each screen is opened by the taps that open it, from the
// family's tab, and closed again with the phone's back key.
#include "GrowthWalks.h"
#include "LayoutWalk.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using layouttest::windowName;

using GrowthLayout = layouttest::Checked<layouttest::GrowthWalks>;

TEST_P(GrowthLayout, TheStageTabsScreens)
{
    walkAll(3, stageTabWalks());
}

TEST_P(GrowthLayout, TheDailyStagesAndTheExploration)
{
    walkAll(1, dailyStageWalks());
}

TEST_P(GrowthLayout, TheTeamTabsScreens)
{
    walkAll(2, teamTabWalks());
}

// The team tab's equipment and stone bars, each opened by a tap on its slot: a bar takes
// every touch while it is open, so the page under it is the bar's to cover. A second tap
// on the slot slides the bar out again. Below and from the support level, where the page
// list reaches down over the centre band.
TEST_P(GrowthLayout, TheTeamTabsEquipmentAndStoneBars)
{
    walkBars();
}

TEST_P(GrowthLayout, TheTeamTabsBarsFromTheSupportLevel)
{
    USER_DATA()["v_level"] = 30;
    walkBars();
}

TEST_P(GrowthLayout, TheSupportLevelsTeamScreens)
{
    toSupportLevel();
    ASSERT_FALSE(USER_DATA()["team_support"].empty()) << "the level-30 role's support places";
    walkAll(2, supportLevelWalks());
}

TEST_P(GrowthLayout, TheCardAndItemScreens)
{
    walkAll(1, cardAndItemWalks());
}

TEST_P(GrowthLayout, TheBagAndShopScreens)
{
    walkBagAndShop();
}

TEST_P(GrowthLayout, TheMarketsAndTheExchange)
{
    walkAll(1, marketWalks());
}

INSTANTIATE_TEST_SUITE_P(Windows, GrowthLayout, ::testing::Values(engine::Size{750, 1334}, engine::Size{750, 1000}),
                         windowName);

}  // namespace
