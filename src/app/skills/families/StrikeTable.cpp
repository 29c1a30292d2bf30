#include "app/skills/families/StrikeTable.h"

#include "quillkit/display/DisplaySound.h"

#include <array>

namespace {

using Row = StrikeSkill::Row;

// A thunder strike on every target, five recoil beats each.
constexpr Row kThunder{true, display::SOUND_PATH_THUNDERSTRIKE, "animation/skill_thunder2_ani.plist", 0.1f,
                       {47.0f / 70, 0.5f}, 2, 0.2f, 5, 0.035f, true};

}  // namespace

FamilyTable<StrikeSkill> strikeTable()
{
    static constexpr std::array<FamilyRow<StrikeSkill>, 3> table{{
        // A storm of petals on every target, one recoil beat each.
        {"PetalSkill", Row{false, display::SOUND_PATH_PETAL, "animation/skill_petal_ani.plist", 0.1f, {0.45f, 0.5f}, 2,
                           0.6f, 1, 0.035f, false}},
        {"ThunderStrikeSkill", kThunder},
        // The same strike under its own name; no skill id selects it.
        {"ThunderStrikeBlackSkill", kThunder},
    }};
    return table;
}
