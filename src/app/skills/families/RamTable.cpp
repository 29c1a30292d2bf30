#include "app/skills/families/RamTable.h"

#include <array>

namespace {

using Row = RamSkill::Row;
using Path = RamSkill::Path;
using Turn = RamSkill::Turn;

}  // namespace

FamilyTable<RamSkill> ramTable()
{
    static constexpr std::array<FamilyRow<RamSkill>, 8> table{{
        // A comet along the nearest target's row; the rush sounds after the jump out.
        {"CometCollisionSkill", Row{Path::NearestRow, "animation/skill_comet_collision_ani.plist",
                                    1.8f, {300, 200}, {0.6f, 0.5f}, -90, Turn::Sideways, true}},
        // A comet down the first target's column, the actor upside down.
        {"CometCollisionOnVerticalSkill", Row{Path::Column, "animation/skill_comet_collision_ani.plist",
                                              1.8f, {300, 200}, {0.6f, 0.5f}, -90, Turn::UpsideDown, true}},
        // The blue comet along the nearest target's row.
        {"CometCollisionBlueSkill", Row{Path::NearestRow, "animation/skill_comet_collision_blue_ani.plist",
                                        1.8f, {300, 200}, {0.6f, 0.5f}, -90, Turn::Sideways, true}},
        // The blue comet down the first target's column, the actor upside down.
        {"CometCollisionBlueOnVerticalSkill", Row{Path::Column, "animation/skill_comet_collision_blue_ani.plist",
                                                  1.8f, {300, 200}, {0.6f, 0.5f}, -90, Turn::UpsideDown, true}},
        // The dragon drill along the nearest target's row; the rush sounds before the fade-out.
        {"ElecticalDragonDrillSkill", Row{Path::NearestRow, "animation/skill_electrical_dragon_drill_ani.plist",
                                          1.5f, {340, 220}, {0.6f, 0.5f}, -90, Turn::Sideways, false}},
        // The dragon drill down the first target's column; the actor is not turned.
        {"ElecticalDragonDrillOnVerticalSkill", Row{Path::Column, "animation/skill_electrical_dragon_drill_ani.plist",
                                                    1.5f, {340, 220}, {0.6f, 0.4f}, 90, Turn::None, false}},
        // The bare actor along the first target's row, 120 px outside the field at each end.
        {"HorizontallySkill", Row{Path::FirstRow, nullptr, 0, {}, {}, 0, Turn::Sideways, false}},
        // The bare actor down the first target's column, 120 px outside the field at each end.
        {"VerticalSkill", Row{Path::Column, nullptr, 0, {}, {}, 0, Turn::UpsideDown, false}},
    }};
    return table;
}
