#pragma once

#include "app/battle/SkillModel.h"

// A strike and three bursts on each target where it stands; each target takes a
// silent beat and its hit when its own bursts have ended.
class JadeSkill : public SkillModel {
public:
    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "JadeSkill"; }
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
};
