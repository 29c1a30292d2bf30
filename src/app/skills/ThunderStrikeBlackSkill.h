#pragma once

#include "app/skills/ThunderStrikeSkill.h"

// The same strike as ThunderStrikeSkill under its own name; no skill id selects it.
class ThunderStrikeBlackSkill : public ThunderStrikeSkill {
public:
    using ThunderStrikeSkill::ThunderStrikeSkill;
    [[nodiscard]] const char* className() const override { return "ThunderStrikeBlackSkill"; }
};
