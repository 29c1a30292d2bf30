#pragma once

#include "app/battle/SkillModel.h"
#include "engine/math/Vec2.h"

// The in-place strikes whose targets take beats of recoil: a strike picture on
// every target at once, each target's hit run from a fixed start, then the
// actor's own effects and its scale back. Members give their row.
class StrikeSkill : public SkillModel {
public:
    struct Row {
        bool burstBegin;                          // the first burst instead of the flourish
        const char* castSound;
        const char* atlas;
        float frameDelay;                         // T
        engine::Vec2 anchor;
        float scale;
        float hitStart;                           // T, from the strike's start
        int beats;
        float flashDelay;
        bool flashFollowsSpeed;
    };

    using SkillModel::SkillModel;
    [[nodiscard]] virtual const Row& row() const = 0;
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
    // The target's hit run; consumes its effect list.
    [[nodiscard]] ActionPtr injuredAction(HeroShadowView& target);
};
