#pragma once

#include "app/skills/ProjectileSkill.h"

// One whirlwind per target along the ground, from the actor's lower edge to 50 px
// beyond the target's; each target's hurt swirl, recoil and effects play as it lands.
class WhirlWindSkill : public ProjectileSkill {
public:
    using ProjectileSkill::ProjectileSkill;
    [[nodiscard]] const char* className() const override { return "WhirlWindSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    // Frames T(0.05), looped; scale 1.5; 222 px per T(0.2); the reaction T(0.08) before arrival; T(0.4) last.
    inline static const Row kRow{Path::LowerEdges, "animation/skill_whirl_wind_ani.plist",
                                 0.05f, true, true, 1.5f, {0.5f, 0.15f},
                                 0.2f, 0.08f, true,
                                 Reaction::Whirlwind, 0.4f, true, std::nullopt};
};
