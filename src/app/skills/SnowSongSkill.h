/*
 * Supplies the constant row for a three-animation burst cast; the inherited BurstSkill code
 * fetches it through row() and does the sequencing.
 */
#pragma once

#include "app/skills/BurstSkill.h"
#include "quillkit/display/DisplaySound.h"

// The snow, its back glow and its light over the enemy half; the burst hit 2 frames before the snow ends.
class SnowSongSkill : public BurstSkill {
public:
    using BurstSkill::BurstSkill;
    [[nodiscard]] const char* className() const override { return "SnowSongSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    // The first two animations start at fixed times, 0 and 0.08, but the light and the hit are
    // counted in frames back from an end. Adding frames to the animation they are measured from,
    // or slowing it, therefore moves both of them later as well.
    inline static const Row kRow{Point::Fixed, Begin::Burst, display::SOUND_PATH_HXCZ,
            {{"animation/skill_snow_song_ani.plist", {0.5f, 0.5f}, 1.5f, Scale::Plain, 2, 0.1f,
              {When::Kind::Fixed, 0}, false, {}, nullptr, std::nullopt},
             {"animation/skill_frost_wave_back_ani.plist", {0.5f, 0.5f}, 2, Scale::Plain, 0, 0.04f,
              {When::Kind::Fixed, 0.08f}, false, {}, nullptr, std::nullopt},
             {"animation/skill_snow_song_light_ani.plist", {0.5f, 0.5f}, 3, Scale::Plain, 0, 0.08f,
              {When::Kind::FramesBeforeEnd, 1}, false, {}, nullptr, std::nullopt}},
            {When::Kind::FramesBeforeEnd, 2}, true, display::SOUND_PATH_SHOUJI2, false};
};
