#pragma once

#include "app/skills/DashSkill.h"
#include "quillkit/display/DisplaySound.h"

// Five arrows from behind the dash point; every target takes five silent beats.
class ManyArrowSkill : public DashSkill {
public:
    using DashSkill::DashSkill;
    [[nodiscard]] const char* className() const override { return "ManyArrowSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    static constexpr Row kRow{Begin::Flourish, nullptr, Cast::Arrows, 0.15f, 5, 0.035f, true, nullptr};
};
