#pragma once

#include "app/battle/SkillModel.h"

// The hit run of the strike families: beats of recoil away from the field's
// middle, flash and hit sound on one target, then its effect list.
class HitBeat {
public:
    struct Options {
        int beats = 1;
        float flashDelay = 0.035f;                // per frame of the hit flash
        float pauseBeforeEffects = 0;
    };

    // The run, to be run on the target; consumes its effect list now.
    [[nodiscard]] static SkillModel::ActionPtr run(SkillModel& skill, HeroShadowView& target, const Options& options);
    // The recoil away from the field's middle: 20 px and a scale of 0.95 over T(0.06), and back.
    [[nodiscard]] static SkillModel::ActionPtr recoil(HeroShadowView& target);
    // One beat alone: sound, recoil and the flash on `flash`.
    [[nodiscard]] static SkillModel::ActionPtr beat(HeroShadowView& target, const std::shared_ptr<engine::Node>& flash,
                                                    float flashDelay);
};
