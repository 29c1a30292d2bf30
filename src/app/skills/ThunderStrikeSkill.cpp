/*
 * Hands StrikeSkill the thunder strike's row, built on the first call and returned by reference
 * from then on.
 */
#include "app/skills/ThunderStrikeSkill.h"

#include "quillkit/display/DisplaySound.h"

const StrikeSkill::Row& ThunderStrikeSkill::row() const
{
    static const Row thunder{true, display::SOUND_PATH_THUNDERSTRIKE, "animation/skill_thunder2_ani.plist", 0.1f,
                             {47.0f / 70, 0.5f}, 2, 0.2f, 5, 0.035f, true};
    return thunder;
}
