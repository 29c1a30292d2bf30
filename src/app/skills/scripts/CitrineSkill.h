#pragma once

#include "app/battle/SkillModel.h"

// Three bolts fall on each target where it stands, each with its sparks and a dip
// of the target; the third brings the target's list. The actor's own list comes
// first, at 10u, while the bolts still fall.
class CitrineSkill : public SkillModel {
public:
    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "CitrineSkill"; }
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
    // One bolt's hit, run on the target: the sound, a dip of 12 px over `dip` and back, and with
    // the third bolt the target's list.
    [[nodiscard]] ActionPtr injuredAction(HeroShadowView& target, float dip, bool third);
};
