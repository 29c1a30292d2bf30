#pragma once

#include "app/battle/SkillModel.h"

// The field darkens, a strike falls from the sky on every target and a beam
// stands behind it; each target takes one recoil beat and shows its effects.
class DeathSkill : public SkillModel {
public:
    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "DeathSkill"; }

    [[nodiscard]] ActionPtr getBeginEffectAction(engine::Node& actor) override;
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
    // The target's hit run after the beam; consumes its effect list.
    [[nodiscard]] ActionPtr injuredAction(HeroShadowView& target);
};
