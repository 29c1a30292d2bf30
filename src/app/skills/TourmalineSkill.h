#pragma once

#include "app/skills/DashSkill.h"
#include "quillkit/display/DisplaySound.h"

// A wheel and one chain per target from a dash point of its own; one purple beat a target.
class TourmalineSkill : public DashSkill {
public:
    using DashSkill::DashSkill;
    [[nodiscard]] const char* className() const override { return "TourmalineSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    static constexpr Row kRow{Begin::None, nullptr, Cast::Chains, 0, 1, 1.0f / 18, true, display::SOUND_PATH_SHOUJI};
};
