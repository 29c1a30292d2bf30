#pragma once

#include "app/battle/SkillModel.h"

// Waves, a vortex, a turning light and three falling projectiles over the enemy
// half, all on a stage mirrored for a right actor; the field is not dimmed. Every
// target takes a beat under a hit flash at 11u. No skill id selects it.
class TidalSkill : public SkillModel {
public:
    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "TidalSkill"; }
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
};
