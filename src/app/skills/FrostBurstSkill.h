/*
 * Supplies the data for a burst of two sprites, the fist at the start and a hit flash later,
 * together with the hit on the targets. FrostBurstOnVerticalSkill copies this row, so a change
 * here reaches it as well.
 */
#pragma once

#include "app/skills/BurstSkill.h"
#include "quillkit/display/DisplaySound.h"

// The fist of frost over the enemy half; every target takes the burst hit T(0.8) into it.
class FrostBurstSkill : public BurstSkill {
public:
    using BurstSkill::BurstSkill;
    [[nodiscard]] const char* className() const override { return "FrostBurstSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    // The value 0.8 stands twice, for the second sprite and for the hit, and both must change
    // together to keep flash and reaction at the same moment. The second sprite's offset works out
    // as {282.1, 199}.
    inline static const Row kRow{Point::Fixed, Begin::Burst, display::SOUND_PATH_FROSTBURST,
            {{"animation/skill_frost_burst_ani.plist", {93.0f / 145, 213.0f / 379}, 1, Scale::ToScreenTop, 0, 0.1f,
              {When::Kind::Fixed, 0}, false, {}, nullptr, std::nullopt},
             {"animation/skill_frost_burst_hit_ani.plist", {0.5f, 0.5f}, 1, Scale::Plain, 0, 0.05f,
              {When::Kind::Fixed, 0.8f}, true, {434 * 0.65f, 378 / 2.0f + 10}, nullptr, std::nullopt}},
            {When::Kind::Fixed, 0.8f}, true, display::SOUND_PATH_SHOUJI2, false};
};
