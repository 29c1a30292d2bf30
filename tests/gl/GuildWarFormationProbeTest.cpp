#include "ScreenProbe.h"
#include "app/guild/war/GuiTeamPosCtrl.h"

using namespace engine;

namespace {

// The war formation drawn by the GL renderer: the stage picture, taller than the
// board once scaled to its width, shows inside the board and is cut off at its edge.
TEST_F(ScreenProbe, TheGuildWarFormationClipsItsStagePictureToTheBoard)
{
    picture("fight/stage_bg_4.png", 100, 200, {40, 160, 60, 255});   // 750 x 1500 at the board's width
    picture("uiHome/list_bg_2.png", 53, {0, 0, 0, 0});                // a clear frame, to see what lies under it
    auto dialog = BaseCtrl::create<GuiTeamPosCtrl>(Json{{"i_grade", 1}}, false);
    scene().addChild(dialog);
    harness().advance(0.1);

    const Image shot = shoot("guild_war_formation_probe.png", {0.1f, 0.1f, 0.1f, 1});
    const int boardBottom = static_cast<int>((kHeight - GuiTeamPosCtrl::kBoardHeight) / 2);
    const int boardTop = boardBottom + static_cast<int>(GuiTeamPosCtrl::kBoardHeight);
    EXPECT_TRUE(colorNear(pixelFromBottom(shot, 12, boardBottom + 6), {40, 160, 60, 255}, 6)) << "inside the board";
    for (const int y : {boardTop + 20, boardBottom - 20}) {
        const Color4B outside = pixelFromBottom(shot, kWidth / 2, y);
        EXPECT_LT(outside.g, 30) << "only the dim over the clear colour at " << y;
    }
    dialog->freeCustomData();
}

}  // namespace
