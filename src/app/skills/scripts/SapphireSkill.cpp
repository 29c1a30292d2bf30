/*
 * Describes its sprites as a small table of CastFrame::EffectSprite rows and turns each into one
 * part of a travelling cast. The point from TravelCast::castPoint sets the height of the strikes
 * and booms and is passed on to TravelCast::compose, so the sprites and the frame agree on the
 * place. The beats on the targets come from the shake in kRow.
 */
#include "app/skills/scripts/SapphireSkill.h"

#include "app/battle/HeroShadowView.h"

using ActionPtr = SkillModel::ActionPtr;

namespace {

using Parent = CastFrame::Parent;
const char* const kStart = "animation/moonstone/moonstone_qishou.plist";
const char* const kStrike = "animation/moonstone/moonstone_attack.plist";
const char* const kBoom = "animation/moonstone/moonstone_boom.plist";

}  // namespace

std::vector<std::string> SapphireSkill::assets() const
{
    return {kStart, kStrike, kBoom, CastFrame::kBackdrop};
}

ActionPtr SapphireSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    auto scaleUp = getBeginAction(*actor).first;
    auto stage = CastFrame::stage(*this, actor->isRight());
    const CastFrame::Parents parents = CastFrame::parentsOf(*this, *actor, stage);
    const TravelCast::Place place = TravelCast::castPoint(*this, *actor, targets, kRow.point);
    const float cx = place.cx, py = place.point.y;
    const engine::Size size = actor->getContentSize();
    // The start effect is a child of the actor, so half the actor's size is its centre. The other
    // rows use stage coordinates. The two strikes differ only in their last number, 2 and 4, and
    // the booms step through 2, 4 and 6 while spreading 50 above and below the cast's height.
    const CastFrame::EffectSprite rows[]{
        {kStart, Parent::Actor, {size.width / 2, size.height / 2}, {0.5f, 0.5f}, 2, 201, 1, 0},
        {kStrike, Parent::Stage, {cx - 50, py}, {0, 0.5f}, 3, 0, 1, 2},
        {kStrike, Parent::Stage, {cx - 50, py}, {0, 0.5f}, 3, 0, 1, 4},
        {kBoom, Parent::Stage, {590, py}, {0.5f, 0.5f}, 1.4f, 0, 1.5f, 2},
        {kBoom, Parent::Stage, {500, py + 50}, {0.5f, 0.5f}, 1.7f, 0, 1.5f, 4},
        {kBoom, Parent::Stage, {630, py - 50}, {0.5f, 0.5f}, 2.2f, 0, 1.5f, 6},
    };
    CastFrame::Cast cast{{getCustom3BeginEffectAction(*actor)}, {stage}};
    for (const auto& row : rows)
        cast.parts.push_back(CastFrame::effectSprite(row, TravelCast::kUnit, parents));
    return TravelCast::compose(*this, *actor, targets, kRow, scaleUp, place.point, std::move(cast));
}
