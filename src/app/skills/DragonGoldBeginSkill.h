/*
 * Copies DragonSkill's row and switches only its begin from Flourish to Burst, so every other
 * setting follows the base row when that changes.
 */
#pragma once

#include "app/skills/DragonSkill.h"

// DragonSkill opened by the first thunder burst.
class DragonGoldBeginSkill : public DragonSkill {
public:
    using DragonSkill::DragonSkill;
    [[nodiscard]] const char* className() const override { return "DragonGoldBeginSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    inline static const Row kRow = [] {
        Row r = DragonSkill::kRow;
        r.begin = Begin::Burst;
        return r;
    }();
};
