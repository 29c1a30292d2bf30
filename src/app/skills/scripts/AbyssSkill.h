#pragma once

#include "app/battle/SkillModel.h"

// A great disc turns about the actor over the darkened field, a ground wave rises
// from the corner on the targets' side and a hit plays over each target; the
// targets shake three times from 15u and take their lists after the hits.
class AbyssSkill : public SkillModel {
public:
    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "AbyssSkill"; }
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
};
