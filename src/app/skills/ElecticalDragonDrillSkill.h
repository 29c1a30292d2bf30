#pragma once

#include "app/skills/RamSkill.h"

// The dragon drill along the nearest target's row; the rush sounds before the fade-out.
class ElecticalDragonDrillSkill : public RamSkill {
public:
    using RamSkill::RamSkill;
    [[nodiscard]] const char* className() const override { return "ElecticalDragonDrillSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    static constexpr Row kRow{Path::NearestRow, "animation/skill_electrical_dragon_drill_ani.plist",
                              1.5f, {340, 220}, {0.6f, 0.5f}, -90, Turn::Sideways, false};
};
