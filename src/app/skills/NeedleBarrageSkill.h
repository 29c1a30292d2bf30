/*
 * Holds the data of the needle barrage as a row with named fields.
 */
#pragma once

#include "app/skills/BarrageSkill.h"
#include "quillkit/display/DisplaySound.h"

// Six needles at every target, each flying T(0.2) whatever the distance.
class NeedleBarrageSkill : public BarrageSkill {
public:
    using BarrageSkill::BarrageSkill;
    [[nodiscard]] const char* className() const override { return "NeedleBarrageSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    // Fields not named here, such as the scale, flight and backdrop that LapisSkill sets, keep the
    // defaults of Row. The names have to follow the order in which Row declares them.
    static constexpr Row kRow{.begin = Begin::Burst,
                              .shot = "animation/skill_needle_barrage.plist",
                              .shots = Shots::Needle,
                              .hit = Hit::Sting,
                              .theme = display::SOUND_PATH_NEEDLEBARRAGE};
};
