#pragma once

#include "app/battle/SkillModel.h"

#include <string>

// Throws the actor at the first target and back with an orbit turn; shows no
// effect on the targets. No skill id selects it.
class SimpleSkill : public SkillModel {
public:
    struct Flight {
        int attackDirection;
        float orbitRotateZ;
        float orginXAngle;
        float rototeAngle;
        engine::Vec2 offsetPoint;
    };

    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "SimpleSkill"; }
    [[nodiscard]] bool needsTarget() const override { return true; }

    // The flight of a slot pair ("L1R3" ...) is looked up by the actor's slot id
    // alone, which names no pair, so the side's flight is the one that flies.
    [[nodiscard]] Flight getAttackNoneParamter(const HeroShadowView& actor) const;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
};
