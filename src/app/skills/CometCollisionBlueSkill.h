/*
 * Feeds RamSkill a constant row that equals CometCollisionSkill's in everything but the animation;
 * the values are written out, so changes there do not carry over.
 */
#pragma once

#include "app/skills/RamSkill.h"

// The blue comet along the nearest target's row.
class CometCollisionBlueSkill : public RamSkill {
public:
    using RamSkill::RamSkill;
    [[nodiscard]] const char* className() const override { return "CometCollisionBlueSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    static constexpr Row kRow{Path::NearestRow, "animation/skill_comet_collision_blue_ani.plist",
                              1.8f, {300, 200}, {0.6f, 0.5f}, -90, Turn::Sideways, true};
};
