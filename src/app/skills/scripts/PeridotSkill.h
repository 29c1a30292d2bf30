#pragma once

#include "app/battle/SkillModel.h"

// A pillar hanging over the first target's column drops onto it and bursts;
// every target takes one beat and its hit at 27u.
class PeridotSkill : public SkillModel {
public:
    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "PeridotSkill"; }
    [[nodiscard]] bool needsTarget() const override { return true; }   // the pillar falls on the first target
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
};
