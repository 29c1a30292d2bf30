// The guild war's bar and formation, the daily quiz and treasure board, the card detail
// with its advance and quality screens, drawn by the GL renderer on a tall and on a short
// window and walked as the layout check walks them: every label a player sees reads on
// what is drawn behind it. One client run per family and window.
#include "ReadableWalks.h"
#include "app/layout/InnerWalks.h"

#include <gtest/gtest.h>

namespace {

using layouttest::windowName;

using GuildWarContrast = ReadableWalks<layouttest::GuildWarWalks>;

TEST_P(GuildWarContrast, TheWarBarWithALiveReportAndTheFormation)
{
    walkWarBar();
}

INSTANTIATE_TEST_SUITE_P(Windows, GuildWarContrast,
                         ::testing::Values(engine::Size{750, 1334}, engine::Size{750, 1000}), windowName);

using DailyBoardsContrast = ReadableWalks<layouttest::DailyBoardsWalks>;

TEST_P(DailyBoardsContrast, TheQuizAndTheTreasureBoard)
{
    walkQuizAndTreasure();
}

INSTANTIATE_TEST_SUITE_P(Windows, DailyBoardsContrast,
                         ::testing::Values(engine::Size{750, 1334}, engine::Size{750, 1000}), windowName);

using CardScreensContrast = ReadableWalks<layouttest::CardScreensWalks>;

TEST_P(CardScreensContrast, TheCardDetailItsAdvanceAndItsQuality)
{
    walkCardDetail();
}

INSTANTIATE_TEST_SUITE_P(Windows, CardScreensContrast,
                         ::testing::Values(engine::Size{750, 1334}, engine::Size{750, 1000}), windowName);

}  // namespace
