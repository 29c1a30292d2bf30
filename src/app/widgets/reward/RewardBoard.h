#pragma once

#include "app/widgets/face/NameFace.h"
#include "data/Json.h"
#include "engine/core/Node.h"
#include "engine/views/TableView.h"
#include "quillkit/ui/UIButton.h"

#include <memory>
#include <vector>

// What the two reward dialogs share: the dimmed full-width board, its close
// button and the rows of five named faces.
namespace rewardBoard {

inline constexpr float kBoardHeight = 630;
inline constexpr size_t kRowEntries = 5;
inline constexpr float kRowHeight = 174;
inline constexpr engine::Size kCellSize{128, kRowHeight};
inline constexpr float kFirstX = 10;
inline constexpr float kStepX = 133;              // a 118 face and a 15 gap

// Rows for a number of entries: floor((entries + 4) / 5).
[[nodiscard]] size_t rowsFor(size_t entries);

// The black dim at alpha 127 and the board, centred; returns the board (anchored at its top centre).
std::shared_ptr<engine::Node> addDimAndBoard(engine::Node& parent);
// The close button at the board's top right; a tap dismisses the top modal view.
std::shared_ptr<UIButton> addCloseButton(engine::Node& parent, const engine::Node& board);

// Closes a reward dialog: through the modal stack while it is the top view;
// otherwise (a newer view lies above it, or it is on no stack) it is freed and
// taken off the screen, and the stack drops its entry at its next close.
void closeDialog(engine::Node& dialog);

// The dark panel 60 narrower than the screen, its top at `top`, and the vertical
// table inside it (20 narrower, 6 lower), first row at the top; the caller loads it.
struct PanelTable {
    std::shared_ptr<engine::Node> panel;
    std::shared_ptr<engine::TableView> table;
};
PanelTable addPanelTable(engine::Node& parent, float top, float height,
                         std::weak_ptr<engine::TableViewDataSource> source);

// A waiting cell of the table, emptied, or a new one.
[[nodiscard]] std::shared_ptr<engine::TableViewCell> emptyCell(engine::TableView& table);

// Row `row` of the entries: entries 5 row .. 5 row + 4 as name-face items in `cell`.
std::vector<std::shared_ptr<NameFace>> fillRow(engine::Node& cell, const Json& entries, size_t row,
                                               UIButton::Callback onTap, std::weak_ptr<engine::Node> ableBox);

}  // namespace rewardBoard
