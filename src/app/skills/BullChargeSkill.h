#pragma once

#include "app/skills/DashSkill.h"
#include "quillkit/display/DisplaySound.h"

// A charging bull across the field, with dust, horn blast and ground bursts; three beats a target.
class BullChargeSkill : public DashSkill {
public:
    using DashSkill::DashSkill;
    [[nodiscard]] const char* className() const override { return "BullChargeSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    static constexpr Row kRow{Begin::Burst, display::SOUND_PATH_BULLCHARGE,
                              Cast::Bull, 0, 3, 0.035f, false, display::SOUND_PATH_SHOUJI};
};
