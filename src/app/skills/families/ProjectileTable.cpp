#include "app/skills/families/ProjectileTable.h"

#include <array>

namespace {

using Row = ProjectileSkill::Row;
using Path = ProjectileSkill::Path;
using Reaction = ProjectileSkill::Reaction;

// One fireball per target, all leaving the actor together; each target's scorch,
// blast, recoil and effects play as its fireball lands. Also the animation of
// every skill id that has no class of its own.
// Frames 0.1 s plain, played once; 222 px per T(0.2); the reaction 0.1 s plain before arrival; 0.4 s plain last.
Row fireball()
{
    return Row{Path::CentreToCentre, "animation/skill_hqs_ani.plist",
               0.1f, false, false, 1, {0.5f, 0.5f},
               0.2f, 0.1f, false,
               Reaction::Fireball, 0.4f, false, std::nullopt};
}

// The ghost mist: a start-up cloud on the actor, then one wave per target from
// 25 px above the actor that stops 100 px short of its target; each target's
// standard hit reaction is started by a call as its wave nears, so the skill
// goes on without waiting for it.
// Frames 0.05 s plain, looped; scale 2; 222 px per T(0.3); the reaction T(0.2) before arrival; no last pause.
Row ghostMist()
{
    return Row{Path::ShortOfTarget, "animation/skill_ghost_mist_ani.plist",
               0.05f, false, true, 2, {0.5f, 0.5f},
               0.3f, 0.2f, true,
               Reaction::Standard, 0, false, std::nullopt};
}

// One whirlwind per target along the ground, from the actor's lower edge to 50 px
// beyond the target's; each target's hurt swirl, recoil and effects play as it lands.
// Frames T(0.05), looped; scale 1.5; 222 px per T(0.2); the reaction T(0.08) before arrival; T(0.4) last.
Row whirlWind()
{
    return Row{Path::LowerEdges, "animation/skill_whirl_wind_ani.plist",
               0.05f, true, true, 1.5f, {0.5f, 0.15f},
               0.2f, 0.08f, true,
               Reaction::Whirlwind, 0.4f, true, std::nullopt};
}

// `row` with its missile tinted `tint`.
Row tinted(Row row, engine::Color3B tint)
{
    row.tint = tint;
    return row;
}

}  // namespace

FamilyTable<ProjectileSkill> projectileTable()
{
    static const std::array<FamilyRow<ProjectileSkill>, 6> table{{
        {"FireballSkill", fireball()},
        // As the fireball's, the missile tinted black.
        {"FireballBlackSkill", tinted(fireball(), {0, 0, 0})},
        {"GhostMistSkill", ghostMist()},
        // As the ghost mist's, tinted (0, 200, 0).
        {"GhostMistGreenSkill", tinted(ghostMist(), {0, 200, 0})},
        {"WhirlWindSkill", whirlWind()},
        // As the whirlwind's, tinted black, the reaction T(0.05) before arrival.
        {"WhirlWindBlackSkill", [] {
             Row row = tinted(whirlWind(), {0, 0, 0});
             row.lead = 0.05f;
             return row;
         }()},
    }};
    return table;
}
