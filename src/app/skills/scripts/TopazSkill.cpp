/*
 * Plays the hands to their end and then brings down the palms, all as a single part given to
 * CastFrame::compose. attackActions makes the stage, collects the parents and chains the two. Both
 * hands and palms are static and take what they need as arguments, so they can be used without a
 * TopazSkill object.
 */
#include "app/skills/scripts/TopazSkill.h"

#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "app/skills/CastRow.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/sprites/Sprite.h"

#include <array>

using engine::Sequence;
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

namespace {

using Parent = CastFrame::Parent;
const char* const kHands = "animation/agate/agate_hands.plist";
const char* const kPalm = "animation/agate/agate_palm_00.png";
const char* const kPalmBack = "animation/agate/agate_palm_b.png";
const char* const kGetHit = "animation/agate/agate_gethit.plist";
const char* const kRubyInjured = "animation/common/skill_ruby_injured.plist";

// The offset is added to the start of both pictures at this point; the strikes run in parallel, so
// their order in the table does not set their timing.
struct Strike {
    engine::Vec2 at;
    float offset;                                 // units
};
constexpr std::array<Strike, 8> kStrikes{{{{490, 294}, 0},
                                          {{730, 224}, 4},
                                          {{410, 94}, 8},
                                          {{630, 44}, 14},
                                          {{490, 694}, 2},
                                          {{770, 674}, 6},
                                          {{410, 494}, 12},
                                          {{630, 524}, 16}}};

}  // namespace

std::vector<std::string> TopazSkill::palmAssets()
{
    // Without the backdrop, so that a user of hands and palms alone can load just what these draw.
    return {kPalm, kPalmBack, kGetHit, kRubyInjured, kHands};
}

std::vector<std::string> TopazSkill::assets() const
{
    std::vector<std::string> all = palmAssets();
    all.emplace_back(CastFrame::kBackdrop);
    return all;
}

ActionPtr TopazSkill::palms(const CastFrame::Parents& parents, float unit, bool right)
{
    const auto u = [unit](float n) { return Time(n * unit); };
    Spawn::Parts all;
    for (const Strike& strike : kStrikes) {
        // The second picture starts 4u after the first, just as the first one lands: at offset 0
        // the first shows at 6u and lands at 10u.
        for (const auto& [picture, start] : {std::pair{kPalm, 6.0f}, std::pair{kPalmBack, 10.0f}}) {
            auto palm = engine::Sprite::create(picture);
            palm->setPosition(strike.at);
            // Shrinking from 10 to 0.5 gives the look of a palm dropping away from the viewer onto
            // the field.
            palm->setScale(10);
            palm->setVisible(false);
            if (parents.stage)
                parents.stage->addChild(palm);
            // Built anew for each palm, because the list is moved into that palm's Spawn.
            Spawn::Parts impact{
                CastFrame::effectSprite({kGetHit, Parent::Stage, strike.at, {0.5f, 0.5f}, 3.5f, 0, 1, 0}, unit, parents),
                CastFrame::effectSprite({kRubyInjured, Parent::Stage, strike.at, {0.5f, 0.5f}, 3.5f, 0, 1, 0}, unit,
                                        parents),
                CastFrame::sceneShake(right, CastFrame::kLight)};
            // A palm holds its full size for 1u, shrinks for 3u, sets off its impact and stays 3u
            // more. With offset 16 the second picture shows at 26u, lands at 30u and is not
            // removed before 33u.
            all.push_back(engine::ActOn::create(
                palm, Sequence::create({engine::Delay::create(u(start + strike.offset)), engine::Show::create(),
                                        engine::Delay::create(u(1)), engine::ScaleTo::create(u(3), 0.5f),
                                        Spawn::create(std::move(impact)), engine::Delay::create(u(3)),
                                        engine::RemoveSelf::create()})));
        }
    }
    return Spawn::create(std::move(all));
}

ActionPtr TopazSkill::hands(const HeroShadowView& actor, const CastFrame::Parents& parents, float unit)
{
    // In the actor's own coordinates the hands stand centred, 20 below its lower edge; a width of
    // 100 gives (50, -20).
    const engine::Size size = actor.getContentSize();
    return CastFrame::effectSprite({kHands, Parent::Actor, {size.width / 2, -20}, {0.5f, 0}, 1.5f, 201, 1.5f, 0}, unit,
                                   parents);
}

ActionPtr TopazSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    // A row must exist under the class name, because it is used at once.
    const CastRow& row = *CastRow::of(className());
    auto scaleUp = getBeginAction(*actor).first;
    const bool right = actor->isRight();
    auto stage = CastFrame::stage(*this, right);
    const CastFrame::Parents parents = CastFrame::parentsOf(*this, *actor, stage);
    // One sequence and not two parts: parts would start together, while the waits of the palms
    // have to count from the end of the hands.
    CastFrame::Cast cast{{Sequence::create({hands(*actor, parents, row.unit), palms(parents, row.unit, right)})},
                         {stage}};
    return CastFrame::compose(*this, *actor, targets, row, scaleUp, std::move(cast));
}
