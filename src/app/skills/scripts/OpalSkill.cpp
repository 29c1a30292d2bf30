/*
 * Builds the action tree for one cast: a tilted particle field and a series of booms, both on a
 * stage made for this cast, handed to CastFrame::compose together with the actor's opening action.
 * The particle node joins the stage while the tree is being built, before its actions run, so it
 * has to start hidden. Timings are counted in units of the CastRow that is looked up under
 * className().
 */
#include "app/skills/scripts/OpalSkill.h"

#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "app/skills/CastFrame.h"
#include "app/skills/CastRow.h"
#include "app/skills/FightParticles.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "quillkit/display/DisplayScreen.h"

#include <array>

using ActionPtr = SkillModel::ActionPtr;

namespace {

using Parent = CastFrame::Parent;
const char* const kParticles = "animation/opal/opal.plist";
const char* const kBoom = "animation/amber/amber_boom.plist";
// Which impact point each of the fifteen booms falls on.
constexpr std::array<int, 15> kBoomPoints{0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3};

}  // namespace

std::vector<std::string> OpalSkill::assets() const
{
    return {kParticles, kBoom, CastFrame::kBackdrop};
}

ActionPtr OpalSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    // The lookup result is dereferenced at once, so a CastRow must exist under exactly the string
    // className() returns.
    const CastRow& row = *CastRow::of(className());
    const auto u = [&row](float n) { return Time(n * row.unit); };
    auto scaleUp = getBeginAction(*actor).first;
    auto stage = CastFrame::stage(*this, actor->isRight());
    const CastFrame::Parents parents = CastFrame::parentsOf(*this, *actor, stage);

    // The particles run from now on, hidden until 10u.
    auto particles = engine::Node::create<FightParticles>(kParticles);
    particles->setPosition({375, display::screenSize().height / 2});
    particles->setRotation(-40);
    particles->setVisible(false);
    stage->addChild(particles, 1);
    // Shown at 10u and removed at 60u. Nothing here removes the stage itself, so it travels to
    // compose in the cast's second list.
    CastFrame::Cast cast{{engine::ActOn::create(
                             particles, engine::Sequence::create({engine::Delay::create(u(10)), engine::Show::create(),
                                                                  engine::Delay::create(u(50)),
                                                                  engine::RemoveSelf::create()}))},
                         {stage}};
    // The last number grows by 2 per boom, from 21 for the first to 49 for the fifteenth, which
    // staggers them. The indices go up to 5, so kImpactPoints needs at least six entries.
    for (std::size_t i = 0; i < kBoomPoints.size(); ++i)
        cast.parts.push_back(CastFrame::effectSprite(
            {kBoom, Parent::Stage, CastFrame::kImpactPoints[static_cast<std::size_t>(kBoomPoints[i])], {0.5f, 0.5f}, 3,
             300, 1.5f, 21 + 2 * static_cast<float>(i)},
            row.unit, parents));
    return CastFrame::compose(*this, *actor, targets, row, scaleUp, std::move(cast));
}
