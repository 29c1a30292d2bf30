#include "ScreenProbe.h"
#include "app/events/boards/SanctuaryTreasureCtrl.h"
#include "app/events/boards/TreasureStageRecord.h"

using namespace engine;

namespace {

bool green(Color4B c)
{
    return c.g > 150 && c.r < 60 && c.b < 60;
}

// The treasure board drawn by the GL renderer: a stage's tiles stand where the
// grid puts them, the others stay hidden, and the goal marker covers the last one.
TEST_F(ScreenProbe, TheTreasureBoardDrawsTheStagesTilesOnTheirGrid)
{
    picture("uiHome/stone.png", 98, {20, 220, 20, 255});
    const engine::Size size{static_cast<float>(kWidth), static_cast<float>(kHeight)};
    auto board = BaseCtrl::create<SanctuaryTreasureCtrl>(size);
    scene().addChild(board);
    const auto stage = TreasureStageRecord::read(
        {{"map", {{{"x", 1}, {"y", 1}}, {{"x", 2}, {"y", 1}}, {{"x", 3}, {"y", 2}}, {{"x", 7}, {"y", 5}}}},
         {"act_duobao", {{"x", 2}, {"y", 1}}},
         {"stage_id", 1}});
    board->createTreasureMap(stage);
    board->addMoveSprite(stage);
    harness().advance(0.1);

    const Image shot = shoot("treasure_board_probe.png", {0.5f, 0.5f, 0.5f, 1});
    for (const char* key : {"11", "32"})
        EXPECT_GT(pixelsIn(shot, *board->tile(key), green), 2000) << key << " is not drawn";
    for (const char* key : {"12", "55", "41"})
        EXPECT_EQ(pixelsIn(shot, *board->tile(key), green), 0) << key << " is drawn";
    EXPECT_LT(pixelsIn(shot, *board->tile("75"), green),
              pixelsIn(shot, *board->tile("11"), green) / 4)
        << "the goal marker stands over the last tile";
}

}  // namespace
