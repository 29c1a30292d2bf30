/*
 * Builds the whole cast up front as one list of sprite actions and gives it to TravelCast::compose
 * with kRow. castPoint comes before the sprites, because the start burst and the flights are set
 * out from its cx. The nested loops then add the waves, and the stage travels with the parts in
 * the same Cast.
 */
#include "app/skills/scripts/GarnetSkill.h"

#include "app/battle/HeroShadowView.h"

#include <array>

using ActionPtr = SkillModel::ActionPtr;

namespace {

using Parent = CastFrame::Parent;
const char* const kStart = "animation/garnet/atFirst.plist";
const char* const kFly = "animation/garnet/garnet_fly.plist";
const char* const kBoom = "animation/garnet/garnet_boom.plist";
// Added to each flight's and boom's own delay: in the wave at 8 the first flight starts at 8 +
// 13.5 = 21.5 units, and the last boom of all at 16 + 21 = 37.
constexpr std::array<float, 3> kWaves{0, 8, 16};   // units from the arrival
constexpr std::array<float, 3> kRows{494, 244, -6};
// Each row's three flights: the rise over the row and the delay.
constexpr std::array<std::pair<float, float>, 3> kFlights{{{0, 13.5f}, {50, 15}, {150, 15}}};
constexpr std::array<std::pair<engine::Vec2, float>, 3> kBooms{{{{620, 344}, 17}, {{590, 524}, 19}, {{600, 164}, 21}}};

}  // namespace

std::vector<std::string> GarnetSkill::assets() const
{
    return {kStart, kFly, kBoom, CastFrame::kBackdrop};
}

ActionPtr GarnetSkill::getCustom2BeginEffectAction(HeroShadowView&, bool, float unit, const CastFrame::Parents& parents,
                                                   engine::Vec2 point)
{
    return CastFrame::effectSprite({kStart, Parent::Stage, point, {0.5f, 0.5f}, 2.5f, 100, 1.5f, 0}, unit, parents);
}

ActionPtr GarnetSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    const float u = TravelCast::kUnit;
    auto scaleUp = getBeginAction(*actor).first;
    auto stage = CastFrame::stage(*this, actor->isRight());
    const CastFrame::Parents parents = CastFrame::parentsOf(*this, *actor, stage);
    const TravelCast::Place place = TravelCast::castPoint(*this, *actor, targets, kRow.point);
    const float cx = place.cx;
    CastFrame::Cast cast{{getCustom2BeginEffectAction(*actor, true, u, parents, {cx, 344})}, {stage}};
    for (const float wave : kWaves) {
        // Rises stack on the row, so the row at 244 flies at 244, 294 and 394. The anchor's x of 0
        // pins each picture's left edge to cx - 150.
        for (const float y : kRows)
            for (const auto& [rise, delay] : kFlights)
                cast.parts.push_back(CastFrame::effectSprite(
                    {kFly, Parent::Stage, {cx - 150, y + rise}, {0, 0.5f}, 3, 0, 1.5f, wave + delay}, u, parents));
        // Booms keep fixed stage points whatever cx is.
        for (const auto& [at, delay] : kBooms)
            cast.parts.push_back(
                CastFrame::effectSprite({kBoom, Parent::Stage, at, {0.5f, 0.5f}, 3, 0, 1.5f, wave + delay}, u, parents));
    }
    return TravelCast::compose(*this, *actor, targets, kRow, scaleUp, place.point, std::move(cast));
}
