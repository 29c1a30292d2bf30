// The material picker and its row cell on the real main scene's modal stack: limits
// by mode, the lock before the limit, the pick order, the preselection matched by bid,
// what confirm and close hand back, and the cell's modes.
#include "app/cards/support/GrowthWorld.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/card/SaleCardCell.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// Modes 4 and 5 allow one pick whatever the opener asks, so 9 becomes 1. The other modes listed
// take the opener's limit, or 6 when there is none; the unlisted mode 99 also falls back to 6.
TEST(PickerLimit, ComesFromTheModeAndTheOpenersLimit)
{
    struct Case {
        int mode;
        std::optional<int> limitCount;
        int limit;
    };
    const Case cases[]{{1, std::nullopt, 6}, {3, 4, 4}, {4, 9, 1}, {5, std::nullopt, 1}, {10, 2, 2}, {99, std::nullopt, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(selectCardCtrl::limitFor(c.mode, c.limitCount), c.limit) << "mode " << c.mode;
}

// Builds rows with the bids 101, 102 and so on, so row index i has bid 101 + i. The default
// lockedBid of 0 matches no row and leaves them all unlocked.
Json rows(int count, int lockedBid = 0)
{
    Json list = Json::array();
    for (int i = 1; i <= count; ++i) {
        Json row{{"bid", 100 + i}, {"type", 1}, {"ico", 312}, {"name", "row" + std::to_string(i)}, {"info", "info"}};
        if (100 + i == lockedBid)
            row.update({{"check_lock", true}, {"warn", "locked row"}});
        list.push_back(row);
    }
    return list;
}

// Presents pickers on the modal stack and records what their confirm callback hands back. `handed`
// stays null until a callback runs, which tells "nothing was handed back" from "an empty list
// was".
class Picker : public cardtest::GrowthWorld {
protected:
    // The limit and the reply are set before the picker is presented. The result is a plain
    // reference whose owner is not the caller, so a test should not use it once the picker has
    // closed.
    selectCardCtrl& present(int mode, const Json& reply, const Json& preselection = Json(),
                            std::optional<int> limit = std::nullopt)
    {
        openTab(0);
        auto picker = selectCardCtrl::create(
            [this](int m, const Json& picks) {
                handedMode = m;
                handed = picks;
            },
            mode, preselection);
        picker->limitCount = limit;
        picker->setSelctedData(reply);
        AppContext::get().frame().presenModelViewCtrl(picker);
        app.advance(0.2);
        return *picker;
    }
    // Scrolls row `index` to the top of the list (as far as the list goes) and taps it.
    void tapRow(selectCardCtrl& picker, size_t index)
    {
        engine::TableView& table = *picker.tableView;
        // The smallest offset shows the top of the list, and each row adds one row height until
        // the end is reached. With rows 100 high and offsets from -400 to 0, index 2 gives -200,
        // while index 6 would give 200 and is held at 0.
        const float y = std::min(table.minContainerOffset().y + selectCardCtrl::kRowHeight * static_cast<float>(index),
                                 table.maxContainerOffset().y);
        table.setContentOffset({0, y});
        app.advance(0.1);
        auto* cell = dynamic_cast<SaleCardCell*>(table.cellAtIndex(index));
        // An ASSERT in a helper leaves only the helper: the tap is skipped and the calling test
        // goes on.
        ASSERT_NE(cell, nullptr) << "row " << index;
        app.tap(*cell->button);
        app.advance(0.3);
    }
    // Also false when the table has no cell for the index, so a row should be scrolled into view
    // before its tick is read.
    [[nodiscard]] static bool ticked(selectCardCtrl& picker, size_t index)
    {
        auto* cell = dynamic_cast<SaleCardCell*>(picker.tableView->cellAtIndex(index));
        return cell && cell->selectedState->isVisible();
    }
    // The order matters as much as the contents: the list holds the bids in the order they were
    // picked, not in row order.
    [[nodiscard]] static std::vector<int> pickedBids()
    {
        std::vector<int> bids;
        for (const Json& row : selectCardCtrl::pickList())
            bids.push_back(readInt(row, "bid"));
        return bids;
    }

    int handedMode = 0;
    Json handed;
};

TEST_F(Picker, ASeventhPickShowsTheLimitAndLeavesTheRowUnticked)
{
    selectCardCtrl& picker = present(1, {{"list", rows(7)}});
    for (size_t i = 0; i < 7; ++i)
        tapRow(picker, i);
    EXPECT_EQ(pickedBids(), (std::vector<int>{101, 102, 103, 104, 105, 106}));
    EXPECT_NE(app.findByText(display::subStitute(Json(langCN("langCN1001157")), 6)), nullptr);
    EXPECT_FALSE(ticked(picker, 6));
    // The refusal must reach the row's data as well as its tick, since a cell drawn again takes
    // its state from the data.
    EXPECT_FALSE(readBool(selectCardCtrl::shownRows()[6], "curSelected"));
}

// Mode 4 allows one pick, so after row 0 the locked row 1 breaks two rules at once. Its own
// warning must appear and the limit text must not.
TEST_F(Picker, ALockedRowAtTheLimitIsRefusedForItsLock)
{
    selectCardCtrl& picker = present(4, {{"list", rows(3, 102)}});
    tapRow(picker, 0);
    tapRow(picker, 1);
    EXPECT_NE(app.findByText("locked row"), nullptr);
    // Has to be checked before row 2 is tapped, because that tap brings up this very text.
    EXPECT_EQ(app.findByText(display::subStitute(Json(langCN("langCN1001157")), 1)), nullptr);
    EXPECT_FALSE(ticked(picker, 1));
    tapRow(picker, 2);                            // the rebirth modes allow one pick
    EXPECT_NE(app.findByText(display::subStitute(Json(langCN("langCN1001157")), 1)), nullptr);
    EXPECT_EQ(pickedBids(), (std::vector<int>{101}));
}

TEST_F(Picker, UnpickingAndPickingAgainMovesARowToTheEndAndConfirmHandsThePickBack)
{
    // Row 999 does not exist, so the picks start as 103, 101. Tapping 102 gives 103, 101, 102;
    // un-picking 103 leaves 101, 102; picking it again gives 101, 102, 103.
    selectCardCtrl& picker = present(10, {{"list", rows(3)}}, Json::array({{{"bid", 103}}, {{"bid", 999}}, {{"bid", 101}}}), 3);
    EXPECT_EQ(pickedBids(), (std::vector<int>{103, 101})) << "a missing bid drops out, the order stays";
    EXPECT_TRUE(ticked(picker, 0));
    tapRow(picker, 1);
    tapRow(picker, 2);                            // un-pick 103
    tapRow(picker, 2);                            // and again: to the end
    EXPECT_EQ(pickedBids(), (std::vector<int>{101, 102, 103}));
    app.tap(*picker.confirmButton);
    app.advance(0.3);
    EXPECT_EQ(handedMode, 10);
    ASSERT_EQ(handed.size(), 3u);
    EXPECT_EQ(readInt(handed[2], "bid"), 103);
    EXPECT_EQ(main->modalCount(), 0u) << "the picker closed";
    EXPECT_EQ(selectCardCtrl::live(), nullptr);
}

TEST_F(Picker, AnEmptyListShowsItsTextAndTheCloseButtonHandsNothingBack)
{
    // The reply has no "list" at all, only a text, and the preselected bid therefore finds no row.
    selectCardCtrl& picker = present(10, {{"info", "nothing here"}}, Json::array({{{"bid", 101}}}));
    EXPECT_EQ(picker.infoLabel->getString(), "nothing here");
    EXPECT_EQ(picker.tableView->numberOfCells(), 0u);
    tapCloseOf(picker);
    EXPECT_EQ(main->modalCount(), 0u);
    EXPECT_TRUE(handed.is_null()) << "closing hands nothing back";

    selectCardCtrl& again = present(10, {{"list", Json::array()}, {"info", "none"}}, Json::array({{{"bid", 101}}}));
    app.tap(*again.confirmButton);
    app.advance(0.3);
    // `handed` was null until now, so an empty array proves that the callback ran and that the
    // preselected 101 was not passed on.
    EXPECT_EQ(handed, Json::array()) << "an empty list confirms an empty pick";
}

TEST_F(Picker, CellModesTenAndElevenChangeTheRow)
{
    openTab(0);
    auto cell = SaleCardCell::create({700, selectCardCtrl::kRowHeight}, {}, {});
    const Json locked{{"bid", 1}, {"type", 1}, {"ico", 312}, {"info", "plain"}, {"check_lock", true}, {"warn", "no"}};
    // In mode 10 a locked row shows its warning in red in place of its info, and neither tick box
    // is visible.
    cell->setData(locked, 10);
    EXPECT_EQ(cell->desLabel->getString(), "no");
    EXPECT_EQ(cell->desLabel->getTextColor(), (engine::Color4B{255, 0, 0, 255}));
    EXPECT_FALSE(cell->normalState->isVisible());
    EXPECT_FALSE(cell->selectedState->isVisible());
    // The same cell and the same data in mode 3: the lock is not shown, and what mode 10 changed
    // has to be undone.
    cell->setData(locked, 3);
    EXPECT_EQ(cell->desLabel->getString(), "plain");
    EXPECT_TRUE(cell->normalState->isVisible());

    // Mode 11: one pair a line up to two pairs, two a line beyond; one pair at mid-height.
    struct Case {
        int pairs;
        std::vector<float> ys;
    };
    // With three pairs the first two share the upper line at 58 and the third stands alone at 16.
    // Two pairs take a line each, and a single one sits between them at 45.
    const Case cases[]{{1, {45}}, {2, {58, 16}}, {3, {58, 58, 16}}};
    for (const Case& c : cases) {
        Json base = Json::array();
        for (int i = 0; i < c.pairs; ++i)
            base.push_back({{"title", "t"}, {"content", "c" + std::to_string(i)}});
        cell->setData({{"bid", 1}, {"type", 1}, {"ico", 312}, {"base", base}}, 11);
        ASSERT_NE(cell->dlabelContent, nullptr);
        for (int i = 0; i < c.pairs; ++i) {
            const auto* title = cell->dlabelContent->getChildByName("pairTitle" + std::to_string(i));
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->getPosition().y, c.ys[static_cast<size_t>(i)]) << c.pairs << " pairs, pair " << i;
        }
        if (c.pairs == 3) {
            const auto* first = cell->dlabelContent->getChildByName("pairContent0");
            // The second pair of a shared line begins 100 units to the right of where the first
            // pair's content begins.
            EXPECT_EQ(cell->dlabelContent->getChildByName("pairTitle1")->getPosition().x, first->getPosition().x + 100);
        }
    }
    // The cell still holds the three pairs of the last mode 11 case, so this also shows that
    // switching modes removes them.
    cell->setData({{"bid", 1}, {"base", Json::array({{{"title", "t"}, {"content", "c"}}})}}, 3);
    EXPECT_EQ(cell->dlabelContent, nullptr) << "other modes draw no pairs";
}

}  // namespace

namespace {

// A second picker over the first (two arrivals of the picker's reply), closed again:
// the first one still hands back the player's pick.
TEST_F(Picker, ASecondPickerOverTheFirstLeavesItsPickWhenItCloses)
{
    // The pick list and live() are static, so two open pickers share them. The first picker's pick
    // has to survive the second one opening, loading its own rows and closing.
    selectCardCtrl& first = present(10, {{"list", rows(3)}}, Json(), 2);
    tapRow(first, 0);
    ASSERT_EQ(pickedBids(), (std::vector<int>{101}));
    bool secondHanded = false;
    auto second = selectCardCtrl::create([&secondHanded](int, const Json&) { secondHanded = true; }, 10, Json());
    second->setSelctedData({{"list", rows(2)}});
    AppContext::get().frame().presenModelViewCtrl(second);
    app.advance(0.2);
    tapCloseOf(*second);
    ASSERT_EQ(main->modalCount(), 1u);
    // With the second picker closed, live() points to the first again, which confirming relies on
    // to hand back bid 101.
    EXPECT_EQ(selectCardCtrl::live().get(), &first);
    EXPECT_TRUE(ticked(first, 0));
    app.tap(*first.confirmButton);
    app.advance(0.3);
    // Each picker keeps its own callback: confirming the first must not run the one given to the
    // second.
    EXPECT_FALSE(secondHanded);
    ASSERT_EQ(handed.size(), 1u) << "the first picker's pick";
    EXPECT_EQ(readInt(handed[0], "bid"), 101);
}

}  // namespace
