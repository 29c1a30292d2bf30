#pragma once

#include "app/skills/RamSkill.h"

// The bare actor down the first target's column, 120 px outside the field at each end.
class VerticalSkill : public RamSkill {
public:
    using RamSkill::RamSkill;
    [[nodiscard]] const char* className() const override { return "VerticalSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    static constexpr Row kRow{Path::Column, nullptr, 0, {}, {}, 0, Turn::UpsideDown, false};
};
