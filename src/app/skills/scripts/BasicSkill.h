#pragma once

#include "app/battle/SkillModel.h"

// The basic attack: the actor lunges at the enemy in place, the hit and hurt
// flashes play and every target is jolted the same way and shows its effects.
// With no target only the actor's lunge, its hit flash and its own effects play.
class BasicSkill : public SkillModel {
public:
    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "BasicSkill"; }

    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
};
