// Screens a player reaches a few taps inside the demo world, on a tall and on a short
// window: the guild war's bar with a live report and its formation, the daily quiz and
// the treasure board, and the card detail with its advance and quality screens. Each
// is opened by the taps that open it; one client run per family.
#include "InnerWalks.h"
#include "LayoutWalk.h"

#include <gtest/gtest.h>

namespace {

using layouttest::Checked;
using layouttest::windowName;

using GuildWarLayout = Checked<layouttest::GuildWarWalks>;

TEST_P(GuildWarLayout, TheWarBarWithALiveReportAndTheFormation)
{
    walkWarBar();
}

INSTANTIATE_TEST_SUITE_P(Windows, GuildWarLayout, ::testing::Values(engine::Size{750, 1334}, engine::Size{750, 1000}),
                         windowName);

using DailyBoardsLayout = Checked<layouttest::DailyBoardsWalks>;

TEST_P(DailyBoardsLayout, TheQuizAndTheTreasureBoard)
{
    walkQuizAndTreasure();
}

INSTANTIATE_TEST_SUITE_P(Windows, DailyBoardsLayout, ::testing::Values(engine::Size{750, 1334}, engine::Size{750, 1000}),
                         windowName);

using CardScreensLayout = Checked<layouttest::CardScreensWalks>;

TEST_P(CardScreensLayout, TheCardDetailItsAdvanceAndItsQuality)
{
    walkCardDetail();
}

INSTANTIATE_TEST_SUITE_P(Windows, CardScreensLayout, ::testing::Values(engine::Size{750, 1334}, engine::Size{750, 1000}),
                         windowName);

}  // namespace
