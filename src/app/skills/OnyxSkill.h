#pragma once

#include "app/skills/DashSkill.h"
#include "quillkit/display/DisplaySound.h"

// Three thrown blades after the smoke start-up; three beats a target.
class OnyxSkill : public DashSkill {
public:
    using DashSkill::DashSkill;
    [[nodiscard]] const char* className() const override { return "OnyxSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    static constexpr Row kRow{Begin::Smoke, nullptr, Cast::Blades, 0.1f, 3, 0.035f, true, display::SOUND_PATH_SHOUJI};
};
