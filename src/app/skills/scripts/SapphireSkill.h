#pragma once

#include "app/battle/SkillModel.h"
#include "app/skills/TravelCast.h"
#include "quillkit/display/DisplaySound.h"

// The travelling cast of two moonstone strikes and three booms over the enemy
// half; four beats on every target, then the hits.
class SapphireSkill : public SkillModel {
public:
    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "SapphireSkill"; }
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;

    inline static const TravelCast::Row kRow{TravelCast::Point::Dash, {10, 35, 10, TravelCast::kUnit, -2},
                                             TravelCast::Shake{0.06f, 4, display::SOUND_PATH_SHOUJI, 6}};
};
