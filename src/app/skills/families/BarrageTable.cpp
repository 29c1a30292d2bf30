#include "app/skills/families/BarrageTable.h"

#include "quillkit/display/DisplaySound.h"

#include <array>

namespace {

using Row = BarrageSkill::Row;
using Begin = BarrageSkill::Begin;
using Hit = BarrageSkill::Hit;
using Shots = BarrageSkill::Shots;

// On a dimmed field, after the fist cast, six fists from the dash point at every
// target; the actor stays where it stands.
constexpr Row kLapis{.begin = Begin::FistCast,
                     .shot = "animation/lapis/fist.png",
                     .shots = Shots::Star,
                     .hit = Hit::Fist,
                     .theme = display::SOUND_PATH_STARBARRAGE,
                     .scale = 1,
                     .flight = 0.23f,
                     .fromDashPoint = true,
                     .backdrop = {25, 20, 25, 0.048f, -2}};

// The lapis barrage with balls for fists.
constexpr Row kCoral = [] {
    Row row = kLapis;
    row.shot = "animation/coral/paiqiu.png";
    return row;
}();

}  // namespace

FamilyTable<BarrageSkill> barrageTable()
{
    static constexpr std::array<FamilyRow<BarrageSkill>, 8> table{{
        // Six needles at every target, each flying T(0.2) whatever the distance.
        {"NeedleBarrageSkill", Row{.begin = Begin::Burst,
                                   .shot = "animation/skill_needle_barrage.plist",
                                   .shots = Shots::Needle,
                                   .hit = Hit::Sting,
                                   .theme = display::SOUND_PATH_NEEDLEBARRAGE}},
        // The star barrage after the first thunder burst.
        {"StarBarrageGoldBeginSkill", Row{.begin = Begin::Burst,
                                          .shot = "animation/skill_star_barrage_ani.png",
                                          .shots = Shots::Star,
                                          .hit = Hit::Meteor,
                                          .theme = display::SOUND_PATH_STARBARRAGE}},
        // Six meteors at every target after the skill-start burst.
        {"StarBarrageSkill", Row{.begin = Begin::Flourish,
                                 .shot = "animation/skill_star_barrage_ani.png",
                                 .shots = Shots::Star,
                                 .hit = Hit::Meteor,
                                 .theme = display::SOUND_PATH_STARBARRAGE}},
        // Six thorns from 100 px ahead of the actor, after the thorn cast.
        {"ThornSkill", Row{.begin = Begin::ThornCast,
                           .shot = "animation/thorn/skill_thorn_skill_duzhen.plist",
                           .shots = Shots::Needle,
                           .hit = Hit::Sting,
                           .theme = display::SOUND_PATH_NEEDLEBARRAGE,
                           .lead = 100}},
        // The dimmed barrages.
        {"LapisSkill", kLapis},
        {"CoralSkill", kCoral},
        // On a dimmed field, after the fist cast, six fast fists from the actor at every
        // target, each hit with a boom turned as its fist.
        {"AmethystSkill", Row{.begin = Begin::FistCast,
                              .shot = "animation/amethyst/fist.png",
                              .shots = Shots::Star,
                              .hit = Hit::FistBoom,
                              .theme = display::SOUND_PATH_STARBARRAGE,
                              .scale = 1.5f,
                              .backdrop = {25, 20, 25, 0.048f, -2}}},
        // On a dimmed field, with the custom-3 effect and the charge on the actor, two shots
        // at every target that hit beyond it; no theme sound.
        {"MoonstoneSkill", Row{.begin = Begin::Charge,
                               .shot = "animation/moonstone/shot_00.png",
                               .shots = Shots::Moonstone,
                               .hit = Hit::FistBoom,
                               .theme = nullptr,
                               .scale = 1.5f,
                               .backdrop = {10, 20, 10, 0.048f, -2}}},
    }};
    return table;
}
