#pragma once

#include "app/skills/BarrageSkill.h"

// The star barrage after the first thunder burst.
class StarBarrageGoldBeginSkill : public BarrageSkill {
public:
    using BarrageSkill::BarrageSkill;
    [[nodiscard]] const char* className() const override { return "StarBarrageGoldBeginSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    static constexpr Row kRow{Begin::Burst, "animation/skill_star_barrage_ani.png", true, 0, false};
};
