#pragma once

#include "app/skills/BarrageSkill.h"
#include "quillkit/display/DisplaySound.h"

// On a dimmed field, after the fist cast, six fists from the dash point at every
// target; the actor stays where it stands.
class LapisSkill : public BarrageSkill {
public:
    using BarrageSkill::BarrageSkill;
    [[nodiscard]] const char* className() const override { return "LapisSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    static constexpr Row kRow{.begin = Begin::FistCast,
                              .shot = "animation/lapis/fist.png",
                              .shots = Shots::Star,
                              .hit = Hit::Fist,
                              .theme = display::SOUND_PATH_STARBARRAGE,
                              .scale = 1,
                              .flight = 0.23f,
                              .fromDashPoint = true,
                              .backdrop = {25, 20, 25, 0.048f, -2}};
};
