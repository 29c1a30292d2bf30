/*
 * Holds the constant rows of the falling-orb skills, each pairing a class name with the pictures,
 * sound and shake flag that CarnelianSkill reads while building its cast.
 */
#include "app/skills/families/CarnelianTable.h"

#include "quillkit/display/DisplaySound.h"

#include <array>

FamilyTable<CarnelianSkill> carnelianTable()
{
    // Built once and kept after the call returns. The size has to match the rows: a larger one
    // would leave empty rows at the end. Fields go by position, and swapped atlas paths still
    // compile; the numbers in the file names are no guide, as attack2 is the orb in the first row
    // but the second flash in the second.
    static constexpr std::array<FamilyRow<CarnelianSkill>, 2> table{{
        {"CarnelianSkill", CarnelianSkill::Row{"animation/carnelian/carnelian_attack1.plist",
                                               "animation/carnelian/carnelian_attack3.plist",
                                               3.2f,
                                               "animation/carnelian/carnelian_attack2.plist",
                                               "animation/carnelian/ftty.png",
                                               "animation/common/skill_ruby_injured.plist",
                                               display::MUSIC_CARNELIAN1,
                                               true}},
        // The carnelian's orbs in purple, without the hanging orb's sound and the target shake.
        {"TurquoiseSkill", CarnelianSkill::Row{"animation/carnelian2/carnelian2_attack1.plist",
                                               "animation/carnelian2/carnelian2_attack2.plist",
                                               6.4f,
                                               "animation/carnelian2/carnelian2_attack3.plist",
                                               "animation/carnelian2/jnty_00.png",
                                               "animation/common/purple_boom.plist",
                                               nullptr,
                                               false}},
    }};
    return table;
}
