#pragma once

#include "app/battle/SkillModel.h"
#include "app/skills/TravelCast.h"

// The travelling cast from a fixed point by the actor's edge: hands rise under
// the field, a head and a turning disc open over it, three beams stretch toward
// the enemy and wisps drift up; every target is nudged and hit at 6u.
class SunstoneSkill : public SkillModel {
public:
    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "SunstoneSkill"; }
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
    // After 0.1 the target moves 20 px away from the middle and back, then its effects; the second
    // argument is not used.
    [[nodiscard]] ActionPtr injuredAction(HeroShadowView& target, bool unused = false);
};
