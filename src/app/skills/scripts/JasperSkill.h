#pragma once

#include "app/battle/SkillModel.h"

// The standing ultimate whose flash shrinks into a burst over the enemy half:
// the cast frame's row, plus the flash and its six effect sprites on the stage.
class JasperSkill : public SkillModel {
public:
    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "JasperSkill"; }
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
};
