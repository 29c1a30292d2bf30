#pragma once

#include "app/battle/SkillModel.h"

// Black holes open on the field and purple booms burst over the enemy half;
// every target shakes and is hit at 10u.
class SpinelSkill : public SkillModel {
public:
    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "SpinelSkill"; }
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
};
