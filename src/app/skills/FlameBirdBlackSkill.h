/*
 * Gives the flame bird skill a second colour: its row is a copy of the base's with one value
 * changed, so timing and sounds stay in step with the base.
 */
#pragma once

#include "app/skills/FlameBirdSkill.h"

// FlameBirdSkill with the bird tinted dark blue.
class FlameBirdBlackSkill : public FlameBirdSkill {
public:
    using FlameBirdSkill::FlameBirdSkill;
    [[nodiscard]] const char* className() const override { return "FlameBirdBlackSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    // The include puts the base row's definition ahead of this one, so it is initialized before it
    // is copied. Index 0 is the base row's single sprite.
    inline static const Row kRow = [] {
        Row r = FlameBirdSkill::kRow;
        r.sprites[0].tint = engine::Color3B{0, 0, 125};
        return r;
    }();
};
