#pragma once

#include "app/skills/ProjectileSkill.h"

// The ghost mist: a start-up cloud on the actor, then one wave per target from
// 25 px above the actor that stops 100 px short of its target; each target's
// standard hit reaction is started by a call as its wave nears, so the skill
// goes on without waiting for it.
class GhostMistSkill : public ProjectileSkill {
public:
    using ProjectileSkill::ProjectileSkill;
    [[nodiscard]] const char* className() const override { return "GhostMistSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    // Frames 0.05 s plain, looped; scale 2; 222 px per T(0.3); the reaction T(0.2) before arrival; no last pause.
    inline static const Row kRow{Path::ShortOfTarget, "animation/skill_ghost_mist_ani.plist",
                                 0.05f, false, true, 2, {0.5f, 0.5f},
                                 0.3f, 0.2f, true,
                                 Reaction::Standard, 0, false, std::nullopt};
};
