#pragma once

#include "app/battle/SkillModel.h"
#include "app/skills/TravelCast.h"

// The travelling cast from the field's centre line: six slashes sweep in from
// outside the screen, each followed by a purple burst that shakes every target once.
class QuartzSkill : public SkillModel {
public:
    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "QuartzSkill"; }
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;

    inline static const TravelCast::Row kRow{TravelCast::Point::Middle, {10, 35, 10, TravelCast::kUnit, -2},
                                             std::nullopt};
};
