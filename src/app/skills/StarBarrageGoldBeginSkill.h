/*
 * Selects the star shots, the meteor hit and the burst opening for BarrageSkill, whose
 * attackActions reads them through row() and builds the cast.
 */
#pragma once

#include "app/skills/BarrageSkill.h"
#include "quillkit/display/DisplaySound.h"

// The star barrage after the first thunder burst.
class StarBarrageGoldBeginSkill : public BarrageSkill {
public:
    using BarrageSkill::BarrageSkill;
    [[nodiscard]] const char* className() const override { return "StarBarrageGoldBeginSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    // Begin::Burst is the one field here that differs from StarBarrageSkill's row.
    static constexpr Row kRow{.begin = Begin::Burst,
                              .shot = "animation/skill_star_barrage_ani.png",
                              .shots = Shots::Star,
                              .hit = Hit::Meteor,
                              .theme = display::SOUND_PATH_STARBARRAGE};
};
