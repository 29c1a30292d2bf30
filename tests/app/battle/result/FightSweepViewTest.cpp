/*
 * Drives the sweep result board through the headless engine and reads back what it shows and when.
 * A test builds a server reply, presents the board on the frame as a modal, then steps frames or
 * sends touches and looks at the money rows, the item cells, the level-up notice and the modal
 * count. The reply also sets the global LEVEL_UP, which the board takes up while it is presented,
 * so the reply has to be built before the board.
 */
#include "app/battle/result/FightSweepView.h"
#include "app/core/state/AppGlobals.h"
#include "app/widgets/reward/support/RewardWorld.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "engine/views/TableViewCell.h"
#include "quillkit/display/DisplayText.h"

using rewardtest::RewardWorld;

namespace {

// Adds a reply builder and a presenter to the reward world; the tests chain them as
// present(reply(...)), which sets LEVEL_UP before the board is created.
class SweepWorld : public RewardWorld {
protected:
    std::shared_ptr<FightSweepView> present(const Json& reply)
    {
        // The board gets the window's size of 750 x 1334, so the touch points in the tests are
        // plain window coordinates.
        auto board = engine::Node::create<FightSweepView>(reply, engine::Size{750, 1334});
        frame->presenModelViewCtrl(board);
        // One frame runs here, so the timings measured by a test start one frame after the
        // presentation.
        m_harness.stepFrame();
        return board;
    }
    static Json reply(size_t items, bool levelUp, bool draft = false)
    {
        // Three money entries with distinct names let a test tell their order; the second name has
        // 8000 characters to force the cut.
        Json data{{"result",
                   {{"money", Json::array({{{"name", "a"}, {"type", 1}, {"num", 5}},
                                           {{"name", std::string(8000, 'b')}, {"type", 2}, {"num", 6}},
                                           {{"name", "c"}, {"type", 3}, {"num", 7}}})},
                    {"level", "Lv 9"},
                    {"exp_begin", 10},
                    {"exp_end", 90}}},
                  {"award", entries(9, items)}};
        if (draft)
            data["award_draft"] = {{"id", 4}, {"name", "d"}};
        // Written in both cases: a null value clears a level-up that an earlier reply left in the
        // global.
        LEVEL_UP() = levelUp ? Json{{"info", "up"}} : Json();
        return data;
    }
};

TEST_F(SweepWorld, RowsCellsAndTheLevelUpNoticeComeInTheirPlacesAndTimes)
{
    USER_DATA()["v_level"] = 12;
    auto board = present(reply(3, true));
    // Presenting the board uses up the global, so a later board does not show the same level-up
    // again.
    EXPECT_TRUE(LEVEL_UP().is_null());
    ASSERT_EQ(board->moneyRows().size(), 3u);
    // Row 0 is the lowest row and the last entry of the reply; the others stand 60 and 120 above
    // it.
    const float middle = board->moneyRows()[0]->getPositionY();
    EXPECT_FLOAT_EQ(board->moneyRows()[1]->getPositionY(), middle + 60);
    EXPECT_FLOAT_EQ(board->moneyRows()[2]->getPositionY(), middle + 120);
    auto* top = dynamic_cast<engine::Label*>(board->moneyRows()[2]->getChildren().front().get());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getString(), "a") << "the first entry stands highest";
    auto* second = dynamic_cast<engine::Label*>(board->moneyRows()[1]->getChildren().front().get());
    ASSERT_NE(second, nullptr);
    // The cut text has kNameChars characters in all: one less of the name, then the ellipsis.
    EXPECT_EQ(second->getString(), std::string(display::kNameChars - 1, 'b') + "\u2026") << "a long caption is cut";

    ASSERT_EQ(board->firstCells().size(), 3u);
    // -1 means not seen yet, so the first frame in which a cell is visible is kept and later
    // frames don't overwrite it.
    std::vector<double> shown(3, -1);
    std::optional<double> noticeAt;
    // State is read before the step, so a cell visible from the start counts as time 0. The 1.2 s
    // leave room after the notice at 0.8 s.
    for (double t = 0; t < 1.2; t += 1.0 / 60) {
        for (size_t i = 0; i < 3; ++i)
            if (shown[i] < 0 && board->firstCells()[i]->isVisible())
                shown[i] = t;
        if (!noticeAt && board->notice())
            noticeAt = t;
        m_harness.stepFrame();
    }
    // Two frames of tolerance, as times are sampled once a frame.
    const double step = 2.0 / 60;
    EXPECT_NEAR(shown[0], 0, step);
    EXPECT_NEAR(shown[1], 0.4, step);
    EXPECT_NEAR(shown[2], 0.6, step);
    ASSERT_TRUE(noticeAt);
    EXPECT_NEAR(*noticeAt, 0.8, step);
    // The level comes from the user data's v_level, 12, not from the reply's "Lv 9".
    EXPECT_EQ(board->levelLabel()->getString(), "LV 12");
    const auto& cell = board->firstCells()[0];
    EXPECT_FLOAT_EQ(board->cellSizeForTable(*board->table(), 0).width, 102.4f);
    auto* item = cell->getChildByTag(2);
    ASSERT_NE(item, nullptr);
    EXPECT_FLOAT_EQ(item->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(item->getPositionX(), 47.2f);

    // Without a level-up no notice.
    frame->dismissAllModelViewCtrl();
    auto plain = present(reply(0, false));
    // 1 s is past the 0.8 s at which the notice came above, so its absence is not just a matter of
    // waiting.
    m_harness.advance(1.0);
    EXPECT_EQ(plain->notice(), nullptr);
}

TEST_F(SweepWorld, ADragKeepsItAndATapClosesItToTheDrawing)
{
    auto board = present(reply(2, false, true));
    m_harness.advance(0.5);
    m_harness.drag({375, 1100}, {391, 1100}, 0.2);
    m_harness.advance(0.1);
    EXPECT_EQ(frame->modalCount(), 1u) << "a drag of 16 keeps the board";
    // The scene is remembered before the tap, since the reply's award_draft makes closing the
    // board lead to another scene.
    auto* base = m_harness.scene();
    m_harness.tap(engine::Vec2{375, 1100});
    m_harness.advance(0.2);
    EXPECT_EQ(frame->modalCount(), 0u);
    EXPECT_NE(m_harness.scene(), base);
    EXPECT_NE(m_harness.findByClass("DrawingView"), nullptr);
}

TEST_F(SweepWorld, AFaceOpensItsTipAndTheNextTouchClosesOnlyTheTip)
{
    auto board = present(reply(2, false));
    m_harness.advance(1.0);
    auto* item = board->firstCells()[0]->getChildByTag(2);
    ASSERT_NE(item, nullptr);
    m_harness.tap(*item);
    m_harness.advance(0.3);
    auto* tip = board->getChildByName("sweepTip");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getLocalZOrder(), 10);
    // The same point closes the board in the drag test; here the open tip takes the touch first.
    m_harness.tap(engine::Vec2{375, 1100});
    m_harness.advance(0.3);
    EXPECT_EQ(board->getChildByName("sweepTip"), nullptr);
    EXPECT_EQ(frame->modalCount(), 1u) << "the touch that closes the tip leaves the board";
}

}  // namespace
