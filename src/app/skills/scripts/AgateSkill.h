#pragma once

#include "app/battle/SkillModel.h"

// The topaz's hands and palms behind two great pictures and their smokes; every
// target takes one beat and its hit at 10u.
class AgateSkill : public SkillModel {
public:
    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "AgateSkill"; }
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
};
