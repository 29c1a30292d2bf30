#pragma once

#include "app/skills/RamSkill.h"

// The bare actor along the first target's row, 120 px outside the field at each end.
class HorizontallySkill : public RamSkill {
public:
    using RamSkill::RamSkill;
    [[nodiscard]] const char* className() const override { return "HorizontallySkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    static constexpr Row kRow{Path::FirstRow, nullptr, 0, {}, {}, 0, Turn::Sideways, false};
};
