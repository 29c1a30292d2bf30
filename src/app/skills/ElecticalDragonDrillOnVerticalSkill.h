#pragma once

#include "app/skills/RamSkill.h"

// The dragon drill down the first target's column; the actor is not turned.
class ElecticalDragonDrillOnVerticalSkill : public RamSkill {
public:
    using RamSkill::RamSkill;
    [[nodiscard]] const char* className() const override { return "ElecticalDragonDrillOnVerticalSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    static constexpr Row kRow{Path::Column, "animation/skill_electrical_dragon_drill_ani.plist",
                              1.5f, {340, 220}, {0.6f, 0.4f}, 90, Turn::None, false};
};
