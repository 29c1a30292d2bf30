#pragma once

#include "app/skills/BarrageSkill.h"

// Six thorns from 100 px ahead of the actor, after the thorn cast.
class ThornSkill : public BarrageSkill {
public:
    using BarrageSkill::BarrageSkill;
    [[nodiscard]] const char* className() const override { return "ThornSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    static constexpr Row kRow{Begin::ThornCast, "animation/thorn/skill_thorn_skill_duzhen.plist", false, 100, true};
};
