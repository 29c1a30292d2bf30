#pragma once

#include "app/battle/SkillModel.h"

// A field of particles sweeps over the enemy half while fifteen booms fall on
// six points; every target shakes ten beats and then takes its hit.
class OpalSkill : public SkillModel {
public:
    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "OpalSkill"; }
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
};
