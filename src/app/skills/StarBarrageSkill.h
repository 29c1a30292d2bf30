#pragma once

#include "app/skills/BarrageSkill.h"

// Six meteors at every target after the skill-start burst.
class StarBarrageSkill : public BarrageSkill {
public:
    using BarrageSkill::BarrageSkill;
    [[nodiscard]] const char* className() const override { return "StarBarrageSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    static constexpr Row kRow{Begin::Flourish, "animation/skill_star_barrage_ani.png", true, 0, false};
};
