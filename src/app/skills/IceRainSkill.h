#pragma once

#include "app/skills/RainSkill.h"
#include "quillkit/display/DisplaySound.h"

// The ice rain: icicles that splash behind the field while the field darkens; 12 hit beats.
class IceRainSkill : public RainSkill {
public:
    using RainSkill::RainSkill;
    [[nodiscard]] const char* className() const override { return "IceRainSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    inline static const Row kRow{"animation/skill_ice_rain_ani.png", false, "animation/skill_ice_rain_hurt_ani.plist", {0.53f, 139.0f / 300}, 2,
                                 display::SOUND_PATH_BINGCI, false, 12, 0, true, Opening::Custom3, true};
};
