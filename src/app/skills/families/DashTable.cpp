#include "app/skills/families/DashTable.h"

#include "quillkit/display/DisplaySound.h"

#include <array>

namespace {

using Row = DashSkill::Row;
using Begin = DashSkill::Begin;
using Cast = DashSkill::Cast;

}  // namespace

FamilyTable<DashSkill> dashTable()
{
    static constexpr std::array<FamilyRow<DashSkill>, 8> table{{
        // A light beam on the first target's side of the dash point; four beats a target.
        {"LightSkill", Row{Begin::Flourish, display::SOUND_PATH_JIGUANG,
                           Cast::Beam, 0, 4, 0.035f, false, display::SOUND_PATH_SHOUJI2}},
        // The light beam tinted black.
        {"LightBlackSkill", Row{Begin::Flourish, display::SOUND_PATH_JIGUANG,
                                Cast::BlackBeam, 0, 4, 0.035f, false, display::SOUND_PATH_SHOUJI2}},
        // Five arrows from behind the dash point; every target takes five silent beats.
        {"ManyArrowSkill", Row{Begin::Flourish, nullptr, Cast::Arrows, 0.15f, 5, 0.035f, true, nullptr}},
        // Three thrown blades after the smoke start-up; three beats a target.
        {"OnyxSkill", Row{Begin::Smoke, nullptr, Cast::Blades, 0.1f, 3, 0.035f, true, display::SOUND_PATH_SHOUJI}},
        // The summoning flash, then three flying swords; three beats a target.
        {"FeijianSkill", Row{Begin::Flourish, nullptr,
                             Cast::Swords, 0.1f, 3, 0.035f, true, display::SOUND_PATH_SHOUJI}},
        // A wheel and one chain per target from a dash point of its own; one purple beat a target.
        {"TourmalineSkill", Row{Begin::None, nullptr, Cast::Chains, 0, 1, 1.0f / 18, true, display::SOUND_PATH_SHOUJI}},
        // One arrow; the targets' own hits start when it has six frames left.
        {"ArrowSkill", Row{Begin::Flourish, nullptr, Cast::Arrow, 0, 0, 0, false, nullptr}},
        // A charging bull across the field, with dust, horn blast and ground bursts; three beats a target.
        {"BullChargeSkill", Row{Begin::Burst, display::SOUND_PATH_BULLCHARGE,
                                Cast::Bull, 0, 3, 0.035f, false, display::SOUND_PATH_SHOUJI}},
    }};
    return table;
}
