#pragma once

#include "app/skills/RainSkill.h"
#include "quillkit/display/DisplaySound.h"

// The halo rain: each impact jolts the scene; 9 hit beats, each after T(0.05).
class HaloRainSkill : public RainSkill {
public:
    using RainSkill::RainSkill;
    [[nodiscard]] const char* className() const override { return "HaloRainSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    inline static const Row kRow{"animation/skill_halo_rain_ani.png", false, "animation/skill_halo_rain_hurt_ani.plist", {0.5f, 0.5f}, 2,
                                 display::SOUND_PATH_HXCZ, true, 9, 0.05f, true, Opening::Custom1, false};
};
