#pragma once

#include "app/skills/StrikeSkill.h"

// A thunder strike on every target, five recoil beats each.
class ThunderStrikeSkill : public StrikeSkill {
public:
    using StrikeSkill::StrikeSkill;
    [[nodiscard]] const char* className() const override { return "ThunderStrikeSkill"; }
    [[nodiscard]] const Row& row() const override;
};
