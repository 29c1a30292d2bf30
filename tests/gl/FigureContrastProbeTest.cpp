// The screens that show card figures, drawn by the GL renderer on a tall and on a short
// window and walked as the layout check walks them: the chapter map, a stage fight
// mid-way and at its win board, the mall's single draw revealing its card, the formation
// editor and a player's lineup popup. Every label a player sees reads on what is drawn
// behind it. One client run per family and window.
#include "ReadableWalks.h"
#include "app/layout/FigureWalks.h"

#include <gtest/gtest.h>

namespace {

using layouttest::windowName;

using FigureContrast = ReadableWalks<layouttest::FigureWalks>;

TEST_P(FigureContrast, AStageFightMidWayAndAtItsWinBoard)
{
    walkStageFight();
}

TEST_P(FigureContrast, TheMallsSingleDrawRevealsItsCard)
{
    walkSingleDraw();
}

TEST_P(FigureContrast, TheFormationEditorAndAPlayersLineup)
{
    walkFormationAndLineup();
}

INSTANTIATE_TEST_SUITE_P(Windows, FigureContrast,
                         ::testing::Values(engine::Size{750, 1334}, engine::Size{750, 1000}), windowName);

}  // namespace
