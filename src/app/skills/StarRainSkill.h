/*
 * Describes the star rain as one constant row; building and running the cast stay with the
 * inherited RainSkill code.
 */
#pragma once

#include "app/skills/RainSkill.h"
#include "quillkit/display/DisplaySound.h"

// The star rain: the halo rain's pattern without the scene shake.
class StarRainSkill : public RainSkill {
public:
    using RainSkill::RainSkill;
    [[nodiscard]] const char* className() const override { return "StarRainSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    // The values are positional, so they must keep the order of RainSkill's Row fields.
    inline static const Row kRow{"animation/skill_star_rain_ani.png", false, "animation/skill_star_rain_hurt_ani.plist", {0.5f, 0.5f}, 2,
                                 display::SOUND_PATH_HXCZ, false, 9, 0.05f, true, Opening::Custom1, false};
};
