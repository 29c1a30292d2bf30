#pragma once

#include "app/battle/SkillModel.h"

// Orbs hang high over the middle and fall, one after another, on a point 100 px
// outside the first target; every target takes its list at 50u. Members give
// their row.
class CarnelianSkill : public SkillModel {
public:
    struct Row {
        const char* flash1;
        const char* flash2;
        float flash2Scale;
        const char* orb;
        const char* title;
        const char* burst;                        // the centre burst and the bursts beside the orb point
        const char* orbSound;                     // as the hanging orb shows; none: silent
        bool targetShake;                         // after each fall's scene shake
    };

    using SkillModel::SkillModel;
    [[nodiscard]] bool needsTarget() const override { return true; }   // the orbs fall beside the first target
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
    [[nodiscard]] virtual const Row& row() const = 0;
    // The target shake after a fall: one beat of T(0.068) with its sound on every target.
    [[nodiscard]] static ActionPtr shake(const Targets& targets);
};
