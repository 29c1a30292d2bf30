/*
 * Holds the data of the black light beam. It derives from DashSkill and not from LightSkill, and
 * its row differs from LightSkill's only in Cast::BlackBeam, so shared changes must be made in
 * both.
 */
#pragma once

#include "app/skills/DashSkill.h"
#include "quillkit/display/DisplaySound.h"

// The light beam tinted black.
class LightBlackSkill : public DashSkill {
public:
    using DashSkill::DashSkill;
    [[nodiscard]] const char* className() const override { return "LightBlackSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    static constexpr Row kRow{Begin::Flourish, display::SOUND_PATH_JIGUANG,
                              Cast::BlackBeam, 0, 4, 0.035f, false, display::SOUND_PATH_SHOUJI2};
};
