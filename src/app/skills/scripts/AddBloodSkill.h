#pragma once

#include "app/battle/SkillModel.h"

// The heal: a sparkle on every target, its effects, the sparkle fading; then the
// actor's own effects and its scale back with no pause.
class AddBloodSkill : public SkillModel {
public:
    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "AddBloodSkill"; }

    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
};
