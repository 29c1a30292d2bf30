#pragma once

#include "app/skills/WhirlWindSkill.h"

// WhirlWindSkill with black whirlwinds that hit a little closer to their arrival.
class WhirlWindBlackSkill : public WhirlWindSkill {
public:
    using WhirlWindSkill::WhirlWindSkill;
    [[nodiscard]] const char* className() const override { return "WhirlWindBlackSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    // As the whirlwind's, tinted black, the reaction T(0.05) before arrival.
    inline static const Row kRow{Path::LowerEdges, "animation/skill_whirl_wind_ani.plist",
                                 0.05f, true, true, 1.5f, {0.5f, 0.15f},
                                 0.2f, 0.05f, true,
                                 Reaction::Whirlwind, 0.4f, true, engine::Color3B{0, 0, 0}};
};
