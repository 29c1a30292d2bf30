/*
 * Feeds a reply with two rooms to a GuiBossCtrl, takes one shot and checks it mostly by counting
 * pixels of an expected colour inside each node's box. The button's picture is set to a flat red
 * before the list is built, so its pixels can be told from the rest of a row.
 */
#include "ScreenProbe.h"
#include "app/raids/rooms/GuiBossCell.h"
#include "app/raids/rooms/GuiBossCtrl.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "quillkit/ui/UIButton.h"

using namespace engine;

namespace {

// The guild boss room list drawn by the GL renderer: its count, its rows with
// their names and counts, and each row's challenge button.
TEST_F(ScreenProbe, TheBossRoomListDrawsItsCountRowsAndChallengeButtons)
{
    picture("chImage/btn_tz.png", 60, {230, 40, 40, 255});
    // The second room has no face, so the list must also build a row without one.
    const Json reply{{"boss_num", 2},
                     {"max_boss_num", 5},
                     {"list", Json::array({
                                  {{"no", 1}, {"card_name", "Ashen Wyrm"}, {"online_num", 8}, {"blood", "4200000"},
                                   {"face", {{"type", 2}, {"ico", 11}, {"sort", 4}}}},
                                  {{"no", 2}, {"card_name", "Frost Giant"}, {"online_num", 5}, {"blood", "3100000"}},
                              })}};
    auto list = GuiBossCtrl::create(reply, [](int) {});
    scene().addChild(list);
    harness().advance(0.3);

    const Image shot = shoot("boss_room_list_probe.png", {0.1f, 0.1f, 0.1f, 1});
    EXPECT_EQ(list->countLabel()->getString(), "2/5");
    EXPECT_GT(pixelsIn(shot, *list->countLabel(), [](Color4B c) { return c.r > 150 && c.g > 150; }), 10)
        << "the count is drawn";
    for (size_t row = 0; row < 2; ++row) {
        // Null both when the table has no cell at this index and when the cell is of another type;
        // either one ends the test before the cell is used.
        auto* cell = dynamic_cast<GuiBossCell*>(list->table()->cellAtIndex(row));
        ASSERT_NE(cell, nullptr) << row;
        // Only the red given to the button's picture counts. A full 60 x 60 square would be 3600
        // pixels, so 1000 leaves room for whatever covers part of it.
        EXPECT_GT(pixelsIn(shot, *cell->challengeButton(),
                           [](Color4B c) { return colorNear(c, {230, 40, 40, 255}, 6); }),
                  1000)
            << "the challenge button of row " << row;
        EXPECT_GT(pixelsIn(shot, *cell->nameLabel(), [](Color4B c) { return c.r > 150; }), 10)
            << "the name of row " << row;
    }
    list->freeCustomData();
}

}  // namespace
