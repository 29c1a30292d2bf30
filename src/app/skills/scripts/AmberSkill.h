#pragma once

#include "app/battle/SkillModel.h"

// One strike on each target where it stands; each target then takes a beat with
// the amber theme and its hit.
class AmberSkill : public SkillModel {
public:
    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "AmberSkill"; }
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
};
