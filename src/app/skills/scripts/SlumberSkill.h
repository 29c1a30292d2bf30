#pragma once

#include "app/battle/SkillModel.h"
#include "engine/math/Vec2.h"

// The slumber: the field darkens, smoke rolls over the enemy half, three hit
// marks ring out, every target shakes 8 beats and then shows its effects at T(3).
class SlumberSkill : public SkillModel {
public:
    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "SlumberSkill"; }
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
    [[nodiscard]] ActionPtr getBeginEffectAction(engine::Node& actor) override;
    // The target hit alone: its effect list.
    [[nodiscard]] ActionPtr injuredAction(HeroShadowView& target);
    // 8 beats on every target, the flash in the first only.
    [[nodiscard]] ActionPtr shake(const Targets& targets);
    [[nodiscard]] ActionPtr createBlackStar(HeroShadowView& actor);
    [[nodiscard]] ActionPtr createHitNode(engine::Vec2 point, float delay, float startScale, float endScale);
};
