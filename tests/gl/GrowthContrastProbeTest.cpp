// The screens a player grows the team on, drawn by the GL renderer on a tall and on a
// short window and walked as the layout check walks them: every label a player sees
// reads on what is drawn behind it. One client run per family and window.
#include "ReadableWalks.h"
#include "app/layout/GrowthWalks.h"

#include <gtest/gtest.h>

namespace {

using layouttest::windowName;

using GrowthContrast = ReadableWalks<layouttest::GrowthWalks>;

TEST_P(GrowthContrast, TheStageTabsScreens)
{
    walkAll(3, stageTabWalks());
}

TEST_P(GrowthContrast, TheDailyStagesAndTheExploration)
{
    walkAll(1, dailyStageWalks());
}

TEST_P(GrowthContrast, TheTeamTabsScreens)
{
    walkAll(2, teamTabWalks());
}

TEST_P(GrowthContrast, TheTeamTabsEquipmentAndStoneBars)
{
    walkBars();
}

TEST_P(GrowthContrast, TheTeamTabsBarsFromTheSupportLevel)
{
    USER_DATA()["v_level"] = 30;
    walkBars();
}

TEST_P(GrowthContrast, TheSupportLevelsTeamScreens)
{
    toSupportLevel();
    ASSERT_FALSE(USER_DATA()["team_support"].empty()) << "the level-30 role's support places";
    walkAll(2, supportLevelWalks());
}

TEST_P(GrowthContrast, TheCardAndItemScreens)
{
    walkAll(1, cardAndItemWalks());
}

TEST_P(GrowthContrast, TheBagAndShopScreens)
{
    walkBagAndShop();
}

TEST_P(GrowthContrast, TheMarketsAndTheExchange)
{
    walkAll(1, marketWalks());
}

INSTANTIATE_TEST_SUITE_P(Windows, GrowthContrast,
                         ::testing::Values(engine::Size{750, 1334}, engine::Size{750, 1000}), windowName);

}  // namespace
