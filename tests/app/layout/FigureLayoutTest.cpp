// The screens that show card figures and faces, as a player meets them on the demo world,
// on a tall and on a short window: the chapter map, a stage fight mid-way and at its win
// board, the mall's single draw revealing its card, the formation editor and a player's
// lineup popup. Each visible control lies on the screen and wins a tap at its centre, each
// label lies on the screen, and no two card figures overlap.
#include "FigureWalks.h"
#include "LayoutWalk.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using layouttest::LayoutCheck;
using layouttest::windowName;

class FigureLayout : public layouttest::Checked<layouttest::FigureWalks> {
protected:
    // The layout check and the figure check.
    void atScreen(const std::string& screen) override
    {
        Checked::atScreen(screen);
        const auto breaches = check.figureOverlaps(screen);
        EXPECT_TRUE(breaches.empty()) << LayoutCheck::describe(breaches);
    }
};

TEST_P(FigureLayout, AStageFightMidWayAndAtItsWinBoard)
{
    walkStageFight();
}

TEST_P(FigureLayout, TheMallsSingleDrawRevealsItsCard)
{
    walkSingleDraw();
}

TEST_P(FigureLayout, TheFormationEditorAndAPlayersLineup)
{
    walkFormationAndLineup();
}

INSTANTIATE_TEST_SUITE_P(Windows, FigureLayout, ::testing::Values(engine::Size{750, 1334}, engine::Size{750, 1000}),
                         windowName);

}  // namespace
