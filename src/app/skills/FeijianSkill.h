#pragma once

#include "app/skills/DashSkill.h"
#include "quillkit/display/DisplaySound.h"

// The summoning flash, then three flying swords; three beats a target.
class FeijianSkill : public DashSkill {
public:
    using DashSkill::DashSkill;
    [[nodiscard]] const char* className() const override { return "FeijianSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    static constexpr Row kRow{Begin::Flourish, nullptr,
                              Cast::Swords, 0.1f, 3, 0.035f, true, display::SOUND_PATH_SHOUJI};
};
