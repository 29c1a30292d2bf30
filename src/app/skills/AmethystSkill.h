#pragma once

#include "app/skills/BarrageSkill.h"
#include "quillkit/display/DisplaySound.h"

// On a dimmed field, after the fist cast, six fast fists from the actor at every
// target, each hit with a boom turned as its fist.
class AmethystSkill : public BarrageSkill {
public:
    using BarrageSkill::BarrageSkill;
    [[nodiscard]] const char* className() const override { return "AmethystSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    static constexpr Row kRow{.begin = Begin::FistCast,
                              .shot = "animation/amethyst/fist.png",
                              .shots = Shots::Star,
                              .hit = Hit::FistBoom,
                              .theme = display::SOUND_PATH_STARBARRAGE,
                              .scale = 1.5f,
                              .backdrop = {25, 20, 25, 0.048f, -2}};
};
