#pragma once

#include "data/Json.h"
#include "engine/views/TableViewCell.h"
#include "quillkit/ui/UIButtonOptions.h"

#include <functional>
#include <memory>

// A row of the exchange shop's card grid: the row's cards side by side, each
// with its name plate, its big card, its soul token price and an exchange button.
class PurpleGoldCell : public engine::TableViewCell {
public:
    using Exchange = std::function<void(const Json& card)>;
    static constexpr float kCardWidth = 215;
    static constexpr float kCardScale = 0.7f;
    static constexpr int kMostColumns = 3;   // the row has places for 1 to 3 cards

    explicit PurpleGoldCell(engine::Size size) : m_size(size) {}
    static std::shared_ptr<PurpleGoldCell> create(const Json& page, engine::Size size);
    [[nodiscard]] const char* className() const override { return "PurpleGoldCell"; }

    // Draws the cards of row `index` (from 0) of the page.
    void setCellData(size_t index, const Json& page, Exchange onExchange, const UIButtonOptions& options);

    // The page's column count: 2 when not a number, at most kMostColumns, 0 for none.
    [[nodiscard]] static int columns(const Json& page);
    // The centre x of each place for a row of `cols` columns `width` wide; one
    // column stands in the left place of two.
    [[nodiscard]] static std::vector<float> places(int cols, float width);

private:
    engine::Size m_size;
};
