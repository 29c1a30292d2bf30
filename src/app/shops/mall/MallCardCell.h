#pragma once

#include "app/shops/mall/MallDrawCell.h"

// The soul draws: one box per tier with its cost in the tier's soul currency and
// a single-draw button.
class MallCardCell : public MallDrawCell {
public:
    static constexpr float kHeight = 650;
    MallCardCell(engine::Size size, std::weak_ptr<engine::Node> list) : MallDrawCell(size, std::move(list)) {}

    [[nodiscard]] const char* className() const override { return "MallCardCell"; }

protected:
    void build(const Json& record) override;
};
