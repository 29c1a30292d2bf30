#pragma once

#include "app/battle/SkillModel.h"
#include "app/skills/CastFrame.h"

// Hands rise under the actor, then sixteen palms slam down over the enemy half;
// every target takes one beat and its hit at 10u.
class TopazSkill : public SkillModel {
public:
    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "TopazSkill"; }
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;

    // The sixteen palms on the stage, two at each of eight points, counted from their start.
    [[nodiscard]] static ActionPtr palms(const CastFrame::Parents& parents, float unit, bool right);
    // What the hands and the palms draw.
    [[nodiscard]] static std::vector<std::string> palmAssets();
    // The hands that rise under the actor before the palms.
    [[nodiscard]] static ActionPtr hands(const HeroShadowView& actor, const CastFrame::Parents& parents, float unit);
};
