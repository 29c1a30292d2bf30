#pragma once

#include "app/skills/DashSkill.h"
#include "quillkit/display/DisplaySound.h"

// One arrow; the targets' own hits start when it has six frames left.
class ArrowSkill : public DashSkill {
public:
    using DashSkill::DashSkill;
    [[nodiscard]] const char* className() const override { return "ArrowSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    static constexpr Row kRow{Begin::Flourish, nullptr, Cast::Arrow, 0, 0, 0, false, nullptr};
};
