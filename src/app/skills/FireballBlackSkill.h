/*
 * Describes the fireball skill in black by replacing the row that its base class hands out. The
 * data repeats FireballSkill::kRow value for value except for the final tint.
 */
#pragma once

#include "app/skills/FireballSkill.h"

// FireballSkill with black missiles.
class FireballBlackSkill : public FireballSkill {
public:
    using FireballSkill::FireballSkill;
    [[nodiscard]] const char* className() const override { return "FireballBlackSkill"; }
    // Needed next to the new kRow: that one merely hides the base's, and the inherited row() would
    // still return the untinted row.
    [[nodiscard]] const Row& row() const override { return kRow; }

    // As the fireball's, the missile tinted black.
    inline static const Row kRow{Path::CentreToCentre, "animation/skill_hqs_ani.plist",
                                 0.1f, false, false, 1, {0.5f, 0.5f},
                                 0.2f, 0.1f, false,
                                 Reaction::Fireball, 0.4f, false, engine::Color3B{0, 0, 0}};
};
