#pragma once

#include "app/skills/RainSkill.h"
#include "quillkit/display/DisplaySound.h"

// The fire rain: looping fireballs, each impact jolts the scene; 12 hit beats.
class FireRainSkill : public RainSkill {
public:
    using RainSkill::RainSkill;
    [[nodiscard]] const char* className() const override { return "FireRainSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    inline static const Row kRow{"animation/skill_fire_rain_ani.plist", true, "animation/skill_fire_rain_hurt_ani.plist", {0.5f, 0.5f}, 2,
                                 display::SOUND_PATH_HXCZ, true, 12, 0, true, Opening::Custom1, false};
};
