#pragma once

#include "app/shops/mall/MallDrawCell.h"

// The special draws, shown when the server enables them: the special soul and
// fragment counts, four boxes (single and ten-draw of each) with their prices
// and the ten-draws' badges, and the description.
class MallMingDSCell : public MallDrawCell {
public:
    static constexpr float kBaseHeight = 550;
    MallMingDSCell(engine::Size size, std::weak_ptr<engine::Node> list) : MallDrawCell(size, std::move(list)) {}

    [[nodiscard]] const char* className() const override { return "MallMingDSCell"; }

    // The cell's height for a list width: the description adds its own.
    [[nodiscard]] static float cellHeight(const Json& record, float listWidth);
protected:
    void build(const Json& record) override;
};
