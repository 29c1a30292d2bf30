#pragma once

#include "app/battle/SkillModel.h"
#include "app/skills/TravelCast.h"
#include "quillkit/display/DisplaySound.h"

// The travelling cast whose two lines reach from behind the cast point toward
// the targets, with a burst over the enemy half.
class TravelCastLineSkill : public SkillModel {
public:
    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "TravelCastLineSkill"; }
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;

    inline static const TravelCast::Row kRow{TravelCast::Point::Dash, {10, 35, 10, TravelCast::kUnit, -2},
                                             TravelCast::Shake{0.06f, 3, display::SOUND_PATH_SHOUJI, 9}};
};
