/*
 * Builds a cast from timed sprites and hands them to CastFrame::compose together with the opening
 * scale, the targets and the row for this class. The holes hang on the field and the booms on a
 * stage made for the actor's side. The stage has to exist before parentsOf can collect the
 * parents, and both before a sprite is built.
 */
#include "app/skills/scripts/SpinelSkill.h"

#include "app/battle/HeroShadowView.h"
#include "app/skills/CastFrame.h"
#include "app/skills/CastRow.h"
#include "quillkit/display/DisplaySound.h"

#include <array>

namespace {

using Parent = CastFrame::Parent;
const char* const kHole = "animation/spinel/spinel_heiDong.plist";
const char* const kBoom = "animation/common/purple_boom.plist";

// On the field, never mirrored, between the backdrop and the combatants.
const std::array<CastFrame::EffectSprite, 5> kHoles{{
    {kHole, Parent::Field, {375, 344}, {0.5f, 0.5f}, 8, -1, 1.5f, 4},
    {kHole, Parent::Field, {475, 544}, {0.5f, 0.5f}, 5, -1, 1, 6},
    {kHole, Parent::Field, {575, 144}, {0.5f, 0.5f}, 2, -1, 1, 12},
    {kHole, Parent::Field, {175, 544}, {0.5f, 0.5f}, 3, -1, 1, 10},
    {kHole, Parent::Field, {275, 44}, {0.5f, 0.5f}, 3, -1, 1, 8},
}};

}  // namespace

std::vector<std::string> SpinelSkill::assets() const
{
    return {kHole, kBoom, CastFrame::kBackdrop};
}

SkillModel::ActionPtr SpinelSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    // The class name is the key, and a row must exist under it because it is used at once.
    const CastRow& row = *CastRow::of(className());
    auto scaleUp = getBeginAction(*actor).first;
    auto stage = CastFrame::stage(*this, actor->isRight());
    const CastFrame::Parents parents = CastFrame::parentsOf(*this, *actor, stage);
    CastFrame::Cast cast{{}, {stage}};
    for (const auto& hole : kHoles)
        cast.parts.push_back(CastFrame::effectSprite(hole, row.unit, parents, display::MUSIC_SPINEL));
    for (std::size_t i = 0; i < CastFrame::kImpactPoints.size(); ++i) {
        // The last value grows by 2 per impact point: index 0 gives 6, index 1 gives 8.
        const CastFrame::EffectSprite boom{kBoom, Parent::Stage, CastFrame::kImpactPoints[i], {0.5f, 0.5f}, 5, 300, 1.5f,
                                           6 + 2 * static_cast<float>(i)};
        cast.parts.push_back(CastFrame::effectSprite(boom, row.unit, parents, display::SOUND_PATH_SHOUJI));
    }
    return CastFrame::compose(*this, *actor, targets, row, scaleUp, std::move(cast));
}
