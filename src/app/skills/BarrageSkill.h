#pragma once

#include "app/battle/SkillModel.h"
#include "engine/math/Vec2.h"

// The barrages: six shots fly from the standing actor to every target at once,
// each ending in a short hit reaction; a target's effects come after its sixth
// hit, the actor's own after every series. Members give their row.
class BarrageSkill : public SkillModel {
public:
    enum class Begin {
        Flourish,                                 // the skill-start burst on the actor
        Burst,                                    // the first thunder burst
        ThornCast,                                // the thorn star, burst and wave
    };
    struct Row {
        Begin begin;
        const char* shot;                         // a picture for the speed-based shots, else a looping atlas
        bool speedBased;                          // 222 px per T(0.13) and plain delays, else T(0.2) and T delays
        float lead;                               // the shots start this far ahead of the actor
        bool sting;                               // the sting hit, else the meteor hit
    };

    using SkillModel::SkillModel;
    [[nodiscard]] virtual const Row& row() const = 0;
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
    // One shot's hit reaction at `at` on the target, with its effects on the last shot.
    [[nodiscard]] ActionPtr injuredAction(HeroShadowView& target, engine::Vec2 at, bool last);

private:
    [[nodiscard]] ActionPtr series(HeroShadowView& actor, const Combatant& target);
    [[nodiscard]] ActionPtr thornCast(HeroShadowView& actor);
};
