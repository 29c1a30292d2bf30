/*
 * Describes the ghost mist skill with a green tint. Its row is written out in full rather than
 * copied, so a change of timing in GhostMistSkill::kRow has to be repeated here.
 */
#pragma once

#include "app/skills/GhostMistSkill.h"

// GhostMistSkill in green.
class GhostMistGreenSkill : public GhostMistSkill {
public:
    using GhostMistSkill::GhostMistSkill;
    [[nodiscard]] const char* className() const override { return "GhostMistGreenSkill"; }
    // Returns this class's kRow; the inherited version would go on returning the untinted one.
    [[nodiscard]] const Row& row() const override { return kRow; }

    // As the ghost mist's, tinted (0, 200, 0).
    inline static const Row kRow{Path::ShortOfTarget, "animation/skill_ghost_mist_ani.plist",
                                 0.05f, false, true, 2, {0.5f, 0.5f},
                                 0.3f, 0.2f, true,
                                 Reaction::Standard, 0, false, engine::Color3B{0, 200, 0}};
};
