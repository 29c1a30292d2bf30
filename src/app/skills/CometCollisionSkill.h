#pragma once

#include "app/skills/RamSkill.h"

// A comet along the nearest target's row; the rush sounds after the jump out.
class CometCollisionSkill : public RamSkill {
public:
    using RamSkill::RamSkill;
    [[nodiscard]] const char* className() const override { return "CometCollisionSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    static constexpr Row kRow{Path::NearestRow, "animation/skill_comet_collision_ani.plist",
                              1.8f, {300, 200}, {0.6f, 0.5f}, -90, Turn::Sideways, true};
};
