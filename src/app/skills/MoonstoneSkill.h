#pragma once

#include "app/skills/BarrageSkill.h"

// On a dimmed field, with the custom-3 effect and the charge on the actor, two shots
// at every target that hit beyond it; no theme sound.
class MoonstoneSkill : public BarrageSkill {
public:
    using BarrageSkill::BarrageSkill;
    [[nodiscard]] const char* className() const override { return "MoonstoneSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    static constexpr Row kRow{.begin = Begin::Charge,
                              .shot = "animation/moonstone/shot_00.png",
                              .shots = Shots::Moonstone,
                              .hit = Hit::FistBoom,
                              .theme = nullptr,
                              .scale = 1.5f,
                              .backdrop = {10, 20, 10, 0.048f, -2}};
};
