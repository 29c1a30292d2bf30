#pragma once

#include "app/shops/mall/MallDrawCell.h"

// The diamond draws: the advert, the single and the ten-draw boxes with their prices,
// the ten-draw's badge and guaranteed count, the description and the player's
// soul and fragment counts.
class MallLucklyCell : public MallDrawCell {
public:
    static constexpr float kBaseHeight = 870;     // the cell without advert and description
    static constexpr float kAdvertHeight = 112;
    MallLucklyCell(engine::Size size, std::weak_ptr<engine::Node> list) : MallDrawCell(size, std::move(list)) {}

    [[nodiscard]] const char* className() const override { return "MallLucklyCell"; }

    // The cell's height for a list width: the advert and the description add theirs.
    [[nodiscard]] static float cellHeight(const Json& record, float listWidth);
protected:
    void build(const Json& record) override;
};
