/*
 * Runs in three stages, one after the other: a start effect at the actor, a parallel group of
 * sweeps and impacts, and a parallel group with one hit chain per target. All of the sprites are
 * created up front on this layer, so the impacts start hidden and the others without a picture.
 * The finished sequence is the single part given to CastFrame::compose, along with the sprites
 * that no action here removes.
 */
#include "app/skills/scripts/RubySkill.h"

#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "app/skills/CastFrame.h"
#include "app/skills/CastRow.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Hide.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"

#include <array>

using engine::ActOn;
using engine::Delay;
using engine::RemoveSelf;
using engine::Sequence;
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

namespace {

using Parent = CastFrame::Parent;
const char* const kStart = "animation/ruby/skill_ruby_start.plist";
const char* const kSweep = "animation/ruby/skill_ruby_move.plist";
const char* const kRubyInjured = "animation/common/skill_ruby_injured.plist";
constexpr int kSweeps = 4, kSweepPlays = 3, kImpacts = 8;
// The impacts' points for an actor on the right; an actor on the left mirrors their x.
constexpr std::array<engine::Vec2, 4> kImpactPoints{{{150, 500}, {100, 200}, {120, 300}, {90, 100}}};

}  // namespace

std::vector<std::string> RubySkill::assets() const
{
    // The row names one more backdrop picture, which must be listed as well. The row has to exist
    // under className(), as it is dereferenced unchecked.
    const CastRow& row = *CastRow::of(className());
    return {kStart, kSweep, kRubyInjured, CastFrame::kBackdrop, row.backdrop.second};
}

ActionPtr RubySkill::attackActions(const Combatant& actor, const Targets& targets)
{
    const CastRow& row = *CastRow::of(className());
    const auto u = [&row](float n) { return Time(n * row.unit); };
    auto scaleUp = getBeginAction(*actor).first;
    const bool right = actor->isRight();
    const CastFrame::Parents parents = CastFrame::parentsOf(*this, *actor);
    auto start = CastFrame::effectSprite({kStart, Parent::Layer, actor->getPosition(), {0.5f, 0.5f}, 4, 0, 1, 0},
                                         row.unit, parents);

    Spawn::Parts strikes;
    std::vector<std::shared_ptr<engine::Node>> leftovers;
    for (int i = 0; i < kSweeps; ++i) {
        auto sweep = engine::Sprite::create();
        sweep->setScale(2.5f);
        // From top to bottom the sweeps lie at y 320, 120, -80 and -280, measured at their lower
        // edge.
        const float y = static_cast<float>((3 - i) * 200 - 280);
        // Anchor, position and flip change together: for an actor on the right the sweep is pinned
        // by its right edge at 750 and faces left, otherwise by its left edge at 0.
        sweep->setAnchorPoint({right ? 1.0f : 0.0f, 0});
        sweep->setPosition({right ? 750.0f : 0.0f, y});
        sweep->setFlippedX(right);
        addChild(sweep, 0);
        // The sweeps start at 0, 5, 10 and 15u. The plays follow one another in the same sequence,
        // so each brings its own sound.
        Sequence::Parts plays{Delay::create(u(5.0f * static_cast<float>(i)))};
        for (int play = 0; play < kSweepPlays; ++play)
            plays.push_back(Spawn::create({CastFrame::sound(row.sound), display::newAnimation(kSweep, u(1))}));
        plays.push_back(RemoveSelf::create());
        strikes.push_back(ActOn::create(sweep, Sequence::create(std::move(plays))));
    }
    for (int i = 0; i < kImpacts; ++i) {
        // Eight impacts share four points, so each point is hit twice; the 4 must match the size
        // of kImpactPoints.
        const engine::Vec2 point = kImpactPoints[static_cast<std::size_t>(i % 4)];
        auto impact = engine::Sprite::create();
        impact->setScale(2);
        impact->setPosition({right ? point.x : 750 - point.x, point.y});
        impact->setVisible(false);
        addChild(impact, 0);
        // The sequence below ends with Hide and not with a removal, so the sprite is passed on for
        // compose to receive.
        leftovers.push_back(impact);
        // Impacts start 6u apart, the first at 5u and the last at 5 + 6 * 7 = 47u. They outlast
        // the start of the last sweep and hold back the hits, which wait for the whole group.
        strikes.push_back(ActOn::create(
            impact, Sequence::create({Delay::create(u(5.0f + 6.0f * static_cast<float>(i))), engine::Show::create(),
                                      display::newAnimation(kRubyInjured, u(1)), engine::Hide::create()})));
    }

    // Then every target together: a beat with its flash, the flash gone, the hit.
    Spawn::Parts hits;
    for (const Combatant& target : targets) {
        if (!target)
            continue;
        // Placed where the target stands while the tree is being built, not where it is when the
        // flash plays.
        auto flash = engine::Sprite::create();
        flash->setPosition(target->getPosition());
        addChild(flash, 0);
        // The Spawn lets the shake and the flash run side by side, and the flash is removed and
        // the effects applied only when both have ended.
        hits.push_back(Sequence::create(
            {Spawn::create({CastFrame::targetShake({target}, Time(0.06f), 1, row.hitBeat),
                            ActOn::create(flash, display::newAnimation(kRubyInjured, u(1)))}),
             ActOn::create(flash, RemoveSelf::create()), ActOn::create(target, efAction(*target))}));
    }
    Sequence::Parts sequence{start, Spawn::create(std::move(strikes))};
    // With no valid target the hit stage is left out, and the cast ends with the strikes.
    if (!hits.empty())
        sequence.push_back(Spawn::create(std::move(hits)));
    return CastFrame::compose(*this, *actor, targets, row, scaleUp,
                              {{Sequence::create(std::move(sequence))}, std::move(leftovers)});
}
