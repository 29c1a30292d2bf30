#pragma once

#include "app/battle/SkillModel.h"

// The actor charges inside two swelling rings, a flash covers the screen and
// every target is struck in place, each hit after its own strike.
class ObsidianSkill : public SkillModel {
public:
    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "ObsidianSkill"; }
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
};
