#pragma once

#include "app/skills/BarrageSkill.h"

// Six needles at every target, each flying T(0.2) whatever the distance.
class NeedleBarrageSkill : public BarrageSkill {
public:
    using BarrageSkill::BarrageSkill;
    [[nodiscard]] const char* className() const override { return "NeedleBarrageSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    static constexpr Row kRow{Begin::Burst, "animation/skill_needle_barrage.plist", false, 0, true};
};
