#pragma once

#include "app/shops/mall/MallDrawCell.h"

// The fragment draws: one box per tier under an invisible button that opens the
// fragment draw popup; the cost stands in the popup.
class MallSuiPCell : public MallDrawCell {
public:
    static constexpr float kHeight = 490;
    static constexpr engine::Size kBoxSize{212, 320};
    MallSuiPCell(engine::Size size, std::weak_ptr<engine::Node> list) : MallDrawCell(size, std::move(list)) {}

    [[nodiscard]] const char* className() const override { return "MallSuiPCell"; }

protected:
    void build(const Json& record) override;
};
