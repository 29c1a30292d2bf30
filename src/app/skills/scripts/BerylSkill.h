#pragma once

#include "app/battle/SkillModel.h"

// Hands, a turning book and a glow about the actor while five strikes and their
// bursts fall over the enemy half; every target takes a silent beat and its hit at 10u.
class BerylSkill : public SkillModel {
public:
    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "BerylSkill"; }
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
};
