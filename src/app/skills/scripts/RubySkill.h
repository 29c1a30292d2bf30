#pragma once

#include "app/battle/SkillModel.h"

// Red sweeps cross the screen while impacts flare on the enemy half; when all
// have ended every target takes one beat with a flash and its hit.
class RubySkill : public SkillModel {
public:
    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "RubySkill"; }
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
};
