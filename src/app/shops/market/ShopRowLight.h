#pragma once

#include "data/Json.h"

#include <cstddef>
#include <optional>

namespace engine {
class TableView;
}

// The row a market is opened on: lit in the drawing copy and scrolled to the
// middle of the list. The three markets share it; their rows are 181 high.
class ShopRowLight {
public:
    static constexpr float kRowHeight = 181;

    // The copy of a row to draw: its `face` gets `light` 1 when the row is the
    // target. The stored row never does.
    [[nodiscard]] static Json drawingCopy(const Json& row, const Json& targetShopId);
    // The first row, counted from 1 at the top, whose `shop_id` is the target's.
    [[nodiscard]] static std::optional<std::size_t> targetRow(const Json& rows, const Json& targetShopId);
    // How far above the top position the list rises to centre row `row` in a
    // view `viewHeight` high: 0 while the row's centre is in the upper half.
    [[nodiscard]] static float raiseFor(float viewHeight, std::size_t row);
    // The content offset that shows the row: the top offset raised, capped at 0
    // (the list's end on the view's bottom).
    [[nodiscard]] static float offsetFor(float viewHeight, float contentHeight, std::size_t row);
    // Scrolls a table of these rows to the target; nothing without such a row.
    static void scrollToLit(engine::TableView& table, const Json& rows, const Json& targetShopId);
};
