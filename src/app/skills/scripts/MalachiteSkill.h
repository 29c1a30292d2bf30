#pragma once

#include "app/battle/SkillModel.h"
#include "app/skills/TravelCast.h"
#include "quillkit/display/DisplaySound.h"

// The travelling cast opened by a turning ring on the actor: two strikes and
// three booms over the enemy half; two beats on every target, then the hits.
class MalachiteSkill : public SkillModel {
public:
    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "MalachiteSkill"; }
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;

    inline static const TravelCast::Row kRow{TravelCast::Point::Dash, {10, 35, 10, TravelCast::kUnit, -2},
                                             TravelCast::Shake{0.06f, 2, display::MUSIC_MALACHITE1, 9}};
};
