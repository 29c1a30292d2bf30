#pragma once

#include "app/skills/RamSkill.h"

// A comet down the first target's column, the actor upside down.
class CometCollisionOnVerticalSkill : public RamSkill {
public:
    using RamSkill::RamSkill;
    [[nodiscard]] const char* className() const override { return "CometCollisionOnVerticalSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    static constexpr Row kRow{Path::Column, "animation/skill_comet_collision_ani.plist",
                              1.8f, {300, 200}, {0.6f, 0.5f}, -90, Turn::UpsideDown, true};
};
