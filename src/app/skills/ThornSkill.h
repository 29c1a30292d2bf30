/*
 * Feeds BarrageSkill the row of a needle-type barrage, with its own opening and start offset.
 */
#pragma once

#include "app/skills/BarrageSkill.h"
#include "quillkit/display/DisplaySound.h"

// Six thorns from 100 px ahead of the actor, after the thorn cast.
class ThornSkill : public BarrageSkill {
public:
    using BarrageSkill::BarrageSkill;
    [[nodiscard]] const char* className() const override { return "ThornSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    // The lead shifts each start toward the target: an actor at x 600 facing a target at x 150
    // sends its thorns from x 500.
    static constexpr Row kRow{.begin = Begin::ThornCast,
                              .shot = "animation/thorn/skill_thorn_skill_duzhen.plist",
                              .shots = Shots::Needle,
                              .hit = Hit::Sting,
                              .theme = display::SOUND_PATH_NEEDLEBARRAGE,
                              .lead = 100};
};
