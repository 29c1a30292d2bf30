#pragma once

#include "app/battle/SkillModel.h"
#include "app/skills/TravelCast.h"
#include "quillkit/display/DisplaySound.h"

// The travelling cast from the field's centre line: its own start burst at the
// cast point, three waves of nine flights and three booms each, nine beats on
// every target, then the hits.
class GarnetSkill : public SkillModel {
public:
    using SkillModel::SkillModel;
    using SkillModel::getCustom2BeginEffectAction;
    [[nodiscard]] const char* className() const override { return "GarnetSkill"; }
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
    // The start burst on the stage at the cast point; it puts nothing on the actor (the flag is not used).
    [[nodiscard]] ActionPtr getCustom2BeginEffectAction(HeroShadowView& actor, bool flag, float unit,
                                                        const CastFrame::Parents& parents, engine::Vec2 point);

    inline static const TravelCast::Row kRow{TravelCast::Point::Middle, {10, 43, 10, TravelCast::kUnit, -2},
                                             TravelCast::Shake{0.06f, 9, display::SOUND_PATH_SHOUJI, 21}};
};
