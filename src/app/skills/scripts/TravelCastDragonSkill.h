#pragma once

#include "app/battle/SkillModel.h"
#include "app/skills/TravelCast.h"

// The travelling cast whose dragon crosses the whole field at the actor's cast
// height; the targets show their effects only when every effect has ended.
class TravelCastDragonSkill : public SkillModel {
public:
    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "TravelCastDragonSkill"; }
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
};
