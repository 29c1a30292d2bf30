/*
 * Builds the board from a record with one role at 4,4, then hands it a lobby packet with players
 * at 3,4 and 6,6 and takes one shot. Tile and marker pictures are flat green and flat red, so
 * counting each colour inside a tile's box tells whether the tile is empty, covered or marked. The
 * empty tile at 1,1 is the yardstick for the others.
 */
#include "ScreenProbe.h"
#include "app/core/socket/PacketType.h"
#include "app/events/boards/InterstellarExplorationCtrl.h"

using namespace engine;

namespace {

bool green(Color4B c)
{
    return c.g > 150 && c.r < 60 && c.b < 60;
}

bool red(Color4B c)
{
    return c.r > 150 && c.g < 60 && c.b < 60;
}

// One player as the lobby packet lists them; the record's map entry borrows only the "role" part.
Json player(int uid, int x, int y)
{
    return {{"x", x}, {"y", y}, {"uid", uid},
            {"role", {{"uid", uid}, {"nickname", "P"}, {"face", {{"type", 1}, {"ico", 301}, {"sort", 2}}}}}};
}

// The exploration board drawn by the GL renderer: all 49 tiles stand inside the
// window below the event panel, faces cover their tiles, and the challenge marker
// shows on a neighbour of the own tile only.
TEST_F(ScreenProbe, TheExplorationBoardDrawsItsTilesAndTheNeighboursMarker)
{
    picture("uiHome/stone.png", 96, {20, 220, 20, 255});
    picture("uiHome/tip_tz.png", 24, {230, 20, 20, 255});
    const engine::Size size{static_cast<float>(kWidth), static_cast<float>(kHeight)};
    const Json record{{"stage_id", 12},
                      {"stage_name", "Stage"},
                      {"boss_downtime", 30},
                      {"tx_downtime", 100},
                      {"map", Json::array({{{"x", 4}, {"y", 4}, {"role", player(100001, 4, 4)["role"]}}})}};
    auto board = BaseCtrl::create<InterstellarExplorationCtrl>(size, record);
    scene().addChild(board);
    harness().advance(0.1);
    // The packet goes straight to the board's callback, with no socket involved; the advance after
    // it lets the new faces and marker settle before the shot.
    board->socketReceiveCallback(PacketType::r_PK_ClientTxLobby,
                                 {{"ok", 1}, {"data", Json::array({player(7, 3, 4), player(8, 6, 6)})}});
    harness().advance(0.1);

    const Image shot = shoot("exploration_board_probe.png", {0.1f, 0.1f, 0.3f, 1});
    const int empty = pixelsIn(shot, *board->getStone(1, 1), green);
    // 96 x 0.8 is 76.8 a side, or about 5900 pixels, so 4000 leaves a margin.
    EXPECT_GT(empty, 4000) << "a tile at 0.8 of 96 x 96";
    for (int x = 1; x <= InterstellarExplorationCtrl::kSide; ++x)
        for (int y = 1; y <= InterstellarExplorationCtrl::kSide; ++y) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            const ExplorationStone& stone = *board->getStone(x, y);
            // An empty tile must match the yardstick to the pixel, so anything lying over its
            // green, even a stray marker, fails the test.
            const int tile = pixelsIn(shot, stone, green);
            if (stone.hasFace() || stone.hasOtherFace())
                EXPECT_LT(tile, empty / 4) << "the face covers its tile";
            else
                EXPECT_EQ(tile, empty) << "an empty tile";
            // The bounding box is in the parent's space, so the parent's transform takes it to the
            // window.
            const Rect box = stone.getParent()->getNodeToWorldTransform().apply(stone.getBoundingBox());
            EXPECT_GE(box.minY(), 0);
            // The tiles' top limit is the window less 100 and the panel's height; the extra 1
            // allows for rounding.
            EXPECT_LE(box.maxY(), kHeight - 100 - InterstellarExplorationCtrl::kPanelHeight + 1);
        }
    EXPECT_GT(pixelsIn(shot, *board->getStone(3, 4), red), 100) << "the neighbour's marker";
    // 3,4 is one step from the own tile at 4,4, but 6,6 is two steps away on both axes, so its
    // player is drawn unmarked.
    EXPECT_EQ(pixelsIn(shot, *board->getStone(6, 6), red), 0) << "two tiles away: no marker";
    EXPECT_EQ(pixelsIn(shot, *board->getStone(2, 2), red), 0);
}

}  // namespace
