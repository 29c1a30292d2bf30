#pragma once

#include "app/skills/ProjectileSkill.h"

// One fireball per target, all leaving the actor together; each target's scorch,
// blast, recoil and effects play as its fireball lands. Also the animation of
// every skill id that has no class of its own.
class FireballSkill : public ProjectileSkill {
public:
    using ProjectileSkill::ProjectileSkill;
    [[nodiscard]] const char* className() const override { return "FireballSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    // Frames 0.1 s plain, played once; 222 px per T(0.2); the reaction 0.1 s plain before arrival; 0.4 s plain last.
    inline static const Row kRow{Path::CentreToCentre, "animation/skill_hqs_ani.plist",
                                 0.1f, false, false, 1, {0.5f, 0.5f},
                                 0.2f, 0.1f, false,
                                 Reaction::Fireball, 0.4f, false, std::nullopt};
};
