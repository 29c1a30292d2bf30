/*
 * Prepares the line cast's own effects, two lines and a burst, and hands them with the begin
 * action and the cast point to TravelCast::compose, which returns the finished action. The cast
 * point is taken from kRow.point and the same row goes to compose, so both must keep using one
 * row.
 */
#include "app/skills/scripts/TravelCastLineSkill.h"

#include "app/battle/HeroShadowView.h"

using ActionPtr = SkillModel::ActionPtr;

namespace {

using Parent = CastFrame::Parent;
const char* const kLine = "animation/travelCastLine/line2.plist";
const char* const kBurst = "animation/travelCastLine/gethit.plist";

}  // namespace

std::vector<std::string> TravelCastLineSkill::assets() const
{
    return {kLine, kBurst, CastFrame::kBackdrop};
}

ActionPtr TravelCastLineSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    auto scaleUp = getBeginAction(*actor).first;
    auto stage = CastFrame::stage(*this, actor->isRight());
    const CastFrame::Parents parents = CastFrame::parentsOf(*this, *actor, stage);
    const TravelCast::Place place = TravelCast::castPoint(*this, *actor, targets, kRow.point);
    const float py = place.point.y;
    CastFrame::Cast cast{{getCustom2BeginEffectAction(*actor, true)}, {stage}};
    // Both passes use the same arguments, so the two lines lie exactly on each other. The
    // left-edge anchor starts them 150 px before the cast point's cx.
    for (int i = 0; i < 2; ++i)
        cast.parts.push_back(CastFrame::effectSprite({kLine, Parent::Stage, {place.cx - 150, py}, {0, 0.5f}, 3, 0, 1, 7},
                                                     TravelCast::kUnit, parents));
    cast.parts.push_back(
        CastFrame::effectSprite({kBurst, Parent::Stage, {590, py}, {0.5f, 0.5f}, 3, 0, 1.5f, 9}, TravelCast::kUnit, parents));
    return TravelCast::compose(*this, *actor, targets, kRow, scaleUp, place.point, std::move(cast));
}
