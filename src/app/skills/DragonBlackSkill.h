/*
 * Copies DragonSkill's row and changes only the tint of its first sprite, so that row must keep at
 * least one sprite, the dragon first.
 */
#pragma once

#include "app/skills/DragonSkill.h"

// DragonSkill with the dragon tinted dark blue.
class DragonBlackSkill : public DragonSkill {
public:
    using DragonSkill::DragonSkill;
    [[nodiscard]] const char* className() const override { return "DragonBlackSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    inline static const Row kRow = [] {
        Row r = DragonSkill::kRow;
        r.sprites[0].tint = engine::Color3B{0, 0, 30};
        return r;
    }();
};
