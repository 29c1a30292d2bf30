/*
 * Selects the star shots and meteor hit for BarrageSkill, which builds the whole cast from the
 * row.
 */
#pragma once

#include "app/skills/BarrageSkill.h"
#include "quillkit/display/DisplaySound.h"

// Six meteors at every target after the skill-start burst.
class StarBarrageSkill : public BarrageSkill {
public:
    using BarrageSkill::BarrageSkill;
    [[nodiscard]] const char* className() const override { return "StarBarrageSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    // Begin::Flourish leads attackActions to getBeginEffectAction; the last of the six shots
    // leaves at delay 0.8.
    static constexpr Row kRow{.begin = Begin::Flourish,
                              .shot = "animation/skill_star_barrage_ani.png",
                              .shots = Shots::Star,
                              .hit = Hit::Meteor,
                              .theme = display::SOUND_PATH_STARBARRAGE};
};
