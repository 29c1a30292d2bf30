#pragma once

#include "app/battle/SkillModel.h"

// Four ring blades spin over the enemy half, one every T(0.5), while every
// target takes a run of 14 silent hit beats and then its effects.
class RingBladeSkill : public SkillModel {
public:
    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "RingBladeSkill"; }
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
    // The target's hit run; consumes its effect list.
    [[nodiscard]] ActionPtr injuredAction(HeroShadowView& target);
};
