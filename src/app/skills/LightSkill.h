#pragma once

#include "app/skills/DashSkill.h"
#include "quillkit/display/DisplaySound.h"

// A light beam on the first target's side of the dash point; four beats a target.
class LightSkill : public DashSkill {
public:
    using DashSkill::DashSkill;
    [[nodiscard]] const char* className() const override { return "LightSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    static constexpr Row kRow{Begin::Flourish, display::SOUND_PATH_JIGUANG,
                              Cast::Beam, 0, 4, 0.035f, false, display::SOUND_PATH_SHOUJI2};
};
