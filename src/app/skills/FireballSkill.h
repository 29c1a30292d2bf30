#pragma once

#include "app/battle/SkillModel.h"

// One fireball per target, all leaving the actor together; each target's scorch,
// blast, recoil and effects play as its fireball lands. Also the animation of
// every skill id that has no class of its own.
class FireballSkill : public SkillModel {
public:
    // How a missile is turned: its rotation in degrees and whether it is mirrored.
    struct Heading {
        float rotation;
        bool mirrored;
    };

    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "FireballSkill"; }

    // The heading of a missile from `from` to `to`; 0, unmirrored, at the same point.
    [[nodiscard]] static Heading heading(engine::Vec2 from, engine::Vec2 to);
    // The wait before a target's hit reaction in a flight of `flight` seconds (0.1 s plain lead).
    [[nodiscard]] static float hitLead(float flight);

    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
    // The hit reaction on one target, its effects included; consumes its effect list.
    [[nodiscard]] ActionPtr injuredAction(HeroShadowView& target);

private:
    [[nodiscard]] ActionPtr missile(HeroShadowView& actor, const Combatant& target);
};
