#include "app/skills/families/RainTable.h"

#include "quillkit/display/DisplaySound.h"

#include <array>

namespace {

using Row = RainSkill::Row;
using Opening = RainSkill::Opening;

}  // namespace

FamilyTable<RainSkill> rainTable()
{
    static constexpr std::array<FamilyRow<RainSkill>, 4> table{{
        // The halo rain: each impact jolts the scene; 9 hit beats, each after T(0.05).
        {"HaloRainSkill", Row{"animation/skill_halo_rain_ani.png", false, "animation/skill_halo_rain_hurt_ani.plist",
                              {0.5f, 0.5f}, 2, display::SOUND_PATH_HXCZ, true, 9, 0.05f, true, Opening::Custom1, false}},
        // The star rain: the halo rain's pattern without the scene shake.
        {"StarRainSkill", Row{"animation/skill_star_rain_ani.png", false, "animation/skill_star_rain_hurt_ani.plist",
                              {0.5f, 0.5f}, 2, display::SOUND_PATH_HXCZ, false, 9, 0.05f, true, Opening::Custom1, false}},
        // The fire rain: looping fireballs, each impact jolts the scene; 12 hit beats.
        {"FireRainSkill", Row{"animation/skill_fire_rain_ani.plist", true, "animation/skill_fire_rain_hurt_ani.plist",
                              {0.5f, 0.5f}, 2, display::SOUND_PATH_HXCZ, true, 12, 0, true, Opening::Custom1, false}},
        // The ice rain: icicles that splash behind the field while the field darkens; 12 hit beats.
        {"IceRainSkill", Row{"animation/skill_ice_rain_ani.png", false, "animation/skill_ice_rain_hurt_ani.plist",
                             {0.53f, 139.0f / 300}, 2, display::SOUND_PATH_BINGCI, false, 12, 0, true, Opening::Custom3,
                             true}},
    }};
    return table;
}
