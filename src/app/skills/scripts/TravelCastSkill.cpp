/*
 * Collects the bursts of a dash cast in a CastFrame::Cast and passes them to TravelCast::compose
 * together with a separate eye part. The bursts are placed on a stage made for the actor's side,
 * while the eye is a backdrop sprite outside that stage and has to remove itself.
 */
#include "app/skills/scripts/TravelCastSkill.h"

#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"

using ActionPtr = SkillModel::ActionPtr;

namespace {

using Parent = CastFrame::Parent;
const char* const kEye = "animation/travelCast/eye.png";
const char* const kNear = "animation/travelCast/gethit.plist";
const char* const kFar = "animation/travelCastLine/gethit.plist";

}  // namespace

std::vector<std::string> TravelCastSkill::assets() const
{
    return {kEye, kNear, kFar, CastFrame::kBackdrop};
}

ActionPtr TravelCastSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    const auto u = [](float n) { return Time(n * TravelCast::kUnit); };
    auto scaleUp = getBeginAction(*actor).first;
    auto stage = CastFrame::stage(*this, actor->isRight());
    const CastFrame::Parents parents = CastFrame::parentsOf(*this, *actor, stage);
    const TravelCast::Place place = TravelCast::castPoint(*this, *actor, targets, kRow.point);

    CastFrame::Cast cast{{getCustom2BeginEffectAction(*actor, true)}, {stage}};
    // The near pair stands 300 px beyond the first target; without a target it is left out.
    if (const Combatant* first = firstTarget(targets)) {
        const float x = (*first)->getPositionX();
        // Turns the target's field position into a stage x that is the same for mirrored slots: a
        // target on the left at x 200 gives 750 - (200 - 300) = 850, and one on the right at x 550
        // gives 550 + 300 = 850. The burst's right edge is anchored there.
        const float gx = (*first)->isRight() ? x + 300 : 750 - (x - 300);
        for (int i = 0; i < 2; ++i)
            cast.parts.push_back(CastFrame::effectSprite(
                {kNear, Parent::Stage, {gx, (*first)->getPositionY() + 50}, {1, 0.5f}, 4, 0, 1.5f, 3}, TravelCast::kUnit,
                parents));
    }
    for (int i = 0; i < 2; ++i)
        cast.parts.push_back(CastFrame::effectSprite({kFar, Parent::Stage, {590, place.point.y}, {0.5f, 0.5f}, 3, 0, 1.5f, 12},
                                                     TravelCast::kUnit, parents));

    // The eye over the backdrop, still behind every combatant.
    auto eye = CastFrame::backdropSprite(*actor, -1, CastFrame::Fill::Width, kEye);
    // Lasts 2 + 8 + 25 + 10 = 45 units in all. RemoveSelf must stay last, since the cast's list of
    // nodes names only the stage.
    auto eyePart = engine::ActOn::create(
        eye, engine::Sequence::create({engine::Delay::create(u(2)), engine::FadeTo::create(u(8), 210),
                                       engine::Delay::create(u(25)), engine::FadeTo::create(u(10), 0),
                                       engine::RemoveSelf::create()}));
    return TravelCast::compose(*this, *actor, targets, kRow, scaleUp, place.point, std::move(cast), {eyePart});
}
