/*
 * Supplies the petal storm's strike data.
 */
#include "app/skills/PetalSkill.h"

#include "quillkit/display/DisplaySound.h"

const StrikeSkill::Row& PetalSkill::row() const
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const Row petal{false, display::SOUND_PATH_PETAL, "animation/skill_petal_ani.plist", 0.1f, {0.45f, 0.5f}, 2,
                           0.6f, 1, 0.035f, false};
    return petal;
}
