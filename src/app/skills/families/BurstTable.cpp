#include "app/skills/families/BurstTable.h"

#include "quillkit/display/DisplaySound.h"

#include <array>

namespace {

using Row = BurstSkill::Row;
using Point = BurstSkill::Point;
using Begin = BurstSkill::Begin;
using When = BurstSkill::When;
using Scale = BurstSkill::Scale;

// The sky dragon down the first target's column; the plain hit at four fifths of it.
Row dragon()
{
    return Row{Point::FirstTarget, Begin::Flourish, nullptr,
               {{"animation/skill_dragon_ani.plist", {0.46f, 0.5f}, 750.0f / 301, Scale::Plain, 0, 0.05f,
                 {When::Kind::Fixed, 0}, false, {}, display::SOUND_PATH_SKYDRAGON, std::nullopt}},
               {When::Kind::Share, 0.8f}, false, display::SOUND_PATH_SHOUJI, true};
}

// The flame bird over the enemy half; the plain hit 5 frames before it ends, the closing T(0.3) later.
Row flameBird()
{
    return Row{Point::Fixed, Begin::Flourish, nullptr,
               {{"animation/skill_flame_bird_ani.plist", {275.0f / 541, 25.0f / 46}, 2.5f, Scale::Plain, 0, 0.08f,
                 {When::Kind::Fixed, 0}, false, {}, display::SOUND_PATH_FLAMEBIRD, std::nullopt}},
               {When::Kind::FramesBeforeEnd, 5}, false, display::SOUND_PATH_SHOUJI2, true};
}

// The fist of frost over the enemy half; every target takes the burst hit T(0.8) into it.
Row frostBurst()
{
    return Row{Point::Fixed, Begin::Burst, display::SOUND_PATH_FROSTBURST,
               {{"animation/skill_frost_burst_ani.plist", {93.0f / 145, 213.0f / 379}, 1, Scale::ToScreenTop, 0, 0.1f,
                 {When::Kind::Fixed, 0}, false, {}, nullptr, std::nullopt},
                {"animation/skill_frost_burst_hit_ani.plist", {0.5f, 0.5f}, 1, Scale::Plain, 0, 0.05f,
                 {When::Kind::Fixed, 0.8f}, true, {434 * 0.65f, 378 / 2.0f + 10}, nullptr, std::nullopt}},
               {When::Kind::Fixed, 0.8f}, true, display::SOUND_PATH_SHOUJI2, false};
}

// The main sprite of `row` tinted `tint`.
Row tinted(Row row, engine::Color3B tint)
{
    row.sprites[0].tint = tint;
    return row;
}

}  // namespace

FamilyTable<BurstSkill> burstTable()
{
    static const std::array<FamilyRow<BurstSkill>, 8> table{{
        {"DragonSkill", dragon()},
        // DragonSkill with the dragon tinted dark blue.
        {"DragonBlackSkill", tinted(dragon(), {0, 0, 30})},
        // DragonSkill opened by the first thunder burst.
        {"DragonGoldBeginSkill", [] {
             Row row = dragon();
             row.begin = Begin::Burst;
             return row;
         }()},
        {"FlameBirdSkill", flameBird()},
        // FlameBirdSkill with the bird tinted dark blue.
        {"FlameBirdBlackSkill", tinted(flameBird(), {0, 0, 125})},
        {"FrostBurstSkill", frostBurst()},
        // FrostBurstSkill over the first target's column.
        {"FrostBurstOnVerticalSkill", [] {
             Row row = frostBurst();
             row.point = Point::FirstTarget;
             return row;
         }()},
        // The snow, its back glow and its light over the enemy half; the burst hit 2 frames before the snow ends.
        {"SnowSongSkill", Row{Point::Fixed, Begin::Burst, display::SOUND_PATH_HXCZ,
                              {{"animation/skill_snow_song_ani.plist", {0.5f, 0.5f}, 1.5f, Scale::Plain, 2, 0.1f,
                                {When::Kind::Fixed, 0}, false, {}, nullptr, std::nullopt},
                               {"animation/skill_frost_wave_back_ani.plist", {0.5f, 0.5f}, 2, Scale::Plain, 0, 0.04f,
                                {When::Kind::Fixed, 0.08f}, false, {}, nullptr, std::nullopt},
                               {"animation/skill_snow_song_light_ani.plist", {0.5f, 0.5f}, 3, Scale::Plain, 0, 0.08f,
                                {When::Kind::FramesBeforeEnd, 1}, false, {}, nullptr, std::nullopt}},
                              {When::Kind::FramesBeforeEnd, 2}, true, display::SOUND_PATH_SHOUJI2, false}},
    }};
    return table;
}
