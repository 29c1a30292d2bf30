/*
 * Keeps the settings of the standing ultimates in one constant table and finds a row by its class
 * name. CastFrame::compose turns such a row into an action, reading its counts in the row's unit.
 * The rows are filled by position, so a field added to or moved within CastRow shifts the values
 * after it in every row. Only the trailing hit and closingAt have defaults and may be left out,
 * which gives BySound and a closing after the main part.
 */
#include "app/skills/CastRow.h"

#include "quillkit/display/DisplaySound.h"

#include <algorithm>
#include <array>

namespace {

using Stage = CastRow::Stage;
using Opening = CastRow::Opening;
using Shake = CastRow::Shake;
using Hit = CastRow::Hit;
// Seconds per unit, shared by the rows; a few rows spell out their own. The cast and its backdrop
// each name a unit, and the two may differ: JasperSkill counts its parts at 0.048 but its dimming
// at 0.068, so changing one leaves the other as it was.
constexpr float u48 = 0.048f, u68 = 0.068f, u72 = 0.072f;
// An absent time is not the same as 0.0f. BerylSkill's sound at 0.0f plays as the main part
// starts, while JetSkill's sound with none is not placed by compose at all.
constexpr auto none = std::nullopt;

// The first group of standing ultimates.
const std::array kRows{
    CastRow{"JasperSkill", 3440, u48, {5, 15, 5, u68, -2}, Stage::MirroredRight, Opening::Custom3, 0.1f, true,
            Shake{0.06f, 2, nullptr, 6.0f}, 0.0f, nullptr, CastFrame::kStrong, 2.0f, display::MUSIC_PERIDOT, 2.0f, false},
    CastRow{"JetSkill", 3470, u48, {3, 35, 10, u68, -2}, Stage::MirroredRight, Opening::Custom3, 0.1f, false,
            Shake{0.06f, 1, display::MUSIC_EMERALD2, none}, none, nullptr, 0, none, display::MUSIC_JET, none, false},
    CastRow{"ObsidianSkill", 3110, u68, {5, 5, 5, u68, -1}, Stage::None, Opening::Own, 0, false,
            Shake{0.06f, 3, display::MUSIC_OBSIDIAN, 6.0f}, none, nullptr, 0, none, nullptr, none, false},
    CastRow{"OpalSkill", 3450, u48, {5, 55, 5, u48, -2}, Stage::MirroredRight, Opening::Custom3, 0.1f, false,
            Shake{0.08f, 10, display::SOUND_PATH_SHOUJI, 15.0f}, none, nullptr, 0, none, nullptr, none, true},
    CastRow{"PeridotSkill", 3020, u48, {10, 35, 10, u48, -2}, Stage::MirroredRight, Opening::Custom3, 0.14f,
            false, none, 27.0f, display::MUSIC_PERIDOT, CastFrame::kStrong, 29.0f, nullptr, none, false},
    CastRow{"RubySkill", 3030, 0.05f, {10, 60, 10, 0.05f, -2, CastFrame::Fill::Width, "animation/ruby/skill_ruby_bg.png"},
            Stage::None, Opening::None, 0, false, none, none, display::SOUND_PATH_SHOUJI, 0, none, display::MUSIC_RUBY,
            none, false},
    CastRow{"SpinelSkill", 3410, u48, {5, 10, 5, u68, -2}, Stage::MirroredRight, Opening::Custom3, 0.1f, true,
            Shake{0.06f, 2, nullptr, 10.0f}, 10.0f, nullptr, 0, none, nullptr, none, false},
    CastRow{"TopazSkill", 1050, u48, {10, 35, 10, u48, -2}, Stage::MirroredRight, Opening::Own, 0, false, none,
            10.0f, display::SOUND_PATH_SHOUJI, CastFrame::kLight, none, nullptr, none, false},
    CastRow{"ZirconSkill", 3400, u48, {10, 55, 10, u48, -2}, Stage::MirroredLeft, Opening::Custom3, 0.1f, false,
            none, none, nullptr, 0, none, display::SOUND_PATH_SHOUJI2, none, false},

    // The second group.
    CastRow{"CarnelianSkill", 3120, u72, {10, 40, 10, u72, -2}, Stage::None, Opening::Custom3, 0.14f, false, none,
            50.0f, nullptr, 0, none, nullptr, none, false},
    CastRow{"TurquoiseSkill", 4040, u72, {10, 40, 10, u72, -2}, Stage::None, Opening::Custom3, 0.14f, false, none,
            50.0f, nullptr, 0, none, nullptr, none, false},
    CastRow{"AgateSkill", 4020, u48, {10, 35, 10, u48, -2}, Stage::MirroredRight, Opening::Own, 0, false, none,
            10.0f, display::SOUND_PATH_SHOUJI, CastFrame::kLight, none, nullptr, none, false, Hit::Beat},
    CastRow{"BerylSkill", 4010, 0.096f, {5, 12, 5, 0.096f, -2}, Stage::MirroredRight, Opening::Own, 0, false, none,
            10.0f, nullptr, 0, none, display::MUSIC_BERYL1, 0.0f, false, Hit::Beat},
    CastRow{"TidalSkill", 0, 0.13f, {0, 0, 0, 0, 0}, Stage::MirroredRight, Opening::Custom1, 0, true, none, 11.0f,
            display::SOUND_PATH_SHOUJI, 0, none, nullptr, none, false, Hit::BeatFlash},
    CastRow{"JadeSkill", 3010, u48, {10, 35, 10, u48, -2}, Stage::None, Opening::Custom3, 0.14f, false, none, none,
            nullptr, 0, none, display::MUSIC_JADE, 0.0f, false, Hit::Beat},
    CastRow{"AmberSkill", 3080, u48, {10, 35, 10, u48, -2}, Stage::None, Opening::Custom3, 0.14f, false, none, none,
            display::MUSIC_AMBER, 0, none, nullptr, none, false, Hit::Beat},
    CastRow{"CitrineSkill", 3260, u72, {5, 20, 5, u72, -2}, Stage::None, Opening::Own, 0, false, none, none,
            nullptr, 0, none, display::SOUND_PATH_SHANDIAN, 6.0f, false, Hit::Own, 10.0f},
    CastRow{"AbyssSkill", 4080, 0.043f, {10, 22, 4, 0.043f, -2}, Stage::Unmirrored, Opening::Custom2, 0, false,
            Shake{0.06f, 3, display::SOUND_PATH_SHOUJI, 15.0f}, none, nullptr, 0, none, nullptr, none, false},
};

}  // namespace

// Searches the table in order and compares the text of the names, case included, so if two rows
// shared a name the first would win. The result points into the constant table: it stays valid
// while the program runs, is not the caller's to free, and has to be tested for null before use.
const CastRow* CastRow::of(std::string_view className)
{
    const auto* found = std::find_if(kRows.begin(), kRows.end(),
                                     [className](const CastRow& row) { return className == row.className; });
    return found == kRows.end() ? nullptr : &*found;
}
