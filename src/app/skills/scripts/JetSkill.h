#pragma once

#include "app/battle/SkillModel.h"

// A vortex opens at the screen's centre while four claws rake the enemy half,
// each shaking every target once; the hits come when the hold and the claws end.
class JetSkill : public SkillModel {
public:
    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "JetSkill"; }
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
};
