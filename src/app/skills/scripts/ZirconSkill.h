#pragma once

#include "app/battle/SkillModel.h"

// Twelve waves roll across the field from the caster's side; each boom nudges
// every target, and the twelfth brings the hits.
class ZirconSkill : public SkillModel {
public:
    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "ZirconSkill"; }
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
    // The nudge: after 0.1 the target moves 20 px away from the middle over `moveTime`, holds 0.18 and
    // comes back; with `hit`, its effect list follows.
    [[nodiscard]] ActionPtr injuredAction(HeroShadowView& target, float moveTime, bool hit);
};
