#pragma once

#include "app/battle/SkillModel.h"
#include "app/skills/TravelCast.h"
#include "quillkit/display/DisplaySound.h"

// The actor travels to its dash point and casts under a dimmed field with an
// eye over it: two bursts by the first target, two over the enemy half, three
// beats on every target, then the hits.
class TravelCastSkill : public SkillModel {
public:
    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "TravelCastSkill"; }
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;

    inline static const TravelCast::Row kRow{TravelCast::Point::Dash, {10, 35, 10, TravelCast::kUnit, -2},
                                             TravelCast::Shake{0.06f, 3, display::SOUND_PATH_SHOUJI, 14}};
};
