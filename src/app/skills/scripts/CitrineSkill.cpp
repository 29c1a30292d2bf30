/*
 * Builds a cast of hand effects about the actor and a volley of bolts on each target.
 * attackActions reads the targets' positions while it builds, hangs the bolts on the skill and
 * gives every bolt, hit and spark its own delay inside one group. That group starts kBoltsAt into
 * the main part. injuredAction supplies the hit that runs along with each bolt.
 */
#include "app/skills/scripts/CitrineSkill.h"

#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "app/skills/CastFrame.h"
#include "app/skills/CastRow.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplaySound.h"

using engine::ActOn;
using engine::Delay;
using engine::Sequence;
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

namespace {

using Parent = CastFrame::Parent;
const char* const kHands1 = "animation/citrine/citrine_hands1.plist";
const char* const kHands2 = "animation/citrine/citrine_hands2.plist";
const char* const kHands3 = "animation/citrine/citrine_hands3.plist";
const char* const kBolt = "animation/citrine/citrine_attack1.plist";
const char* const kSpark = "animation/citrine/citrine_attack2.plist";
constexpr float kBoltsAt = 6;                      // units into the main part, with the row's thunder
// The loop marks the bolt whose number equals this as the third, so the target's list stays with
// the last bolt if the count changes.
constexpr int kBolts = 3;

}  // namespace

std::vector<std::string> CitrineSkill::assets() const
{
    return {kHands1, kHands2, kHands3, kBolt, kSpark, CastFrame::kBackdrop};
}

// The dip is used as given while the two delays go through Time, so the caller must pass it
// already converted, as u(0.5f) does. The whole hit takes Time(0.1) + Time(0.18) and twice the
// dip.
ActionPtr CitrineSkill::injuredAction(HeroShadowView& target, float dip, bool third)
{
    Sequence::Parts parts{Delay::create(Time(0.1f)), CastFrame::sound(display::SOUND_PATH_SHOUJI2),
                          engine::MoveBy::create(dip, {0, -12}), Delay::create(Time(0.18f)),
                          engine::MoveBy::create(dip, {0, 12})};
    // efAction is called while the action is being built, and one bolt in each volley passes true,
    // so the list is asked for once for each entry in the targets.
    if (third)
        parts.push_back(efAction(target));
    return Sequence::create(std::move(parts));
}

ActionPtr CitrineSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    const CastRow& row = *CastRow::of(className());
    const float unit = row.unit;
    const auto u = [unit](float n) { return Time(n * unit); };
    auto scaleUp = getBeginAction(*actor).first;
    const CastFrame::Parents parents = CastFrame::parentsOf(*this, *actor);
    const engine::Size size = actor->getContentSize();
    const engine::Vec2 at = actor->getPosition();
    // The first hands hang on the actor and count from its own corner. The other two hang on the
    // field and count from the actor's position there.
    Spawn::Parts main{
        CastFrame::effectSprite({kHands1, Parent::Actor, {size.width / 2 - 30, size.height / 2 + 30}, {0.5f, 0.5f}, 2, 0, 1, 2},
                                unit, parents),
        CastFrame::effectSprite({kHands2, Parent::Field, at + engine::Vec2{0, 70}, {0.5f, 0.5f}, 2.5f, 100, 1, 2}, unit,
                                parents),
        CastFrame::effectSprite({kHands3, Parent::Field, at + engine::Vec2{-15, 0}, {0.5f, 0.5f}, 3, 100, 1, 0, 3}, unit,
                                parents)};

    // The bolts, counted from their start: bolt j at 5 (j - 1)u, its sparks at 2 + 5 (j - 1) + m u.
    Spawn::Parts bolts;
    for (const auto& target : targets) {
        if (!target)
            continue;
        const engine::Vec2 t = target->getPosition();
        for (int j = 1; j <= kBolts; ++j) {
            // Bolts start at 0, 5 and 10u within the group, which is 6, 11 and 16u into the main
            // part.
            const float from = 5.0f * static_cast<float>(j - 1);
            auto bolt = engine::Sprite::create();
            bolt->setPosition(t + engine::Vec2{0, 165});
            bolt->setScale(2.5f);
            // All bolts join the scene at build time, without a picture, and wait there for their
            // delay.
            addChild(bolt, 0);
            // The animation and the target's dip start together. The bolt is removed when both are
            // over, so a short animation leaves it in the scene until the hit ends.
            bolts.push_back(CastFrame::after(
                u(from), ActOn::create(bolt, Sequence::create(
                                                 {Spawn::create({display::newAnimation(kBolt, u(0.5f)),
                                                                 ActOn::create(target, injuredAction(*target, u(0.5f),
                                                                                                     j == kBolts))}),
                                                  engine::RemoveSelf::create()}))));
            // m spaces the three sparks 1u apart, from the highest to the lowest. For the second
            // bolt they come at 8, 9 and 10u of the group, so 14, 15 and 16u into the main part.
            int m = 1;
            for (const engine::Vec2 off : {engine::Vec2{0, 80}, {30, 40}, {-30, 0}}) {
                bolts.push_back(CastFrame::effectSprite(
                    {kSpark, Parent::Layer, t + off, {0.5f, 0.5f}, 3, 0, 1, 2 + from + static_cast<float>(m)}, unit, parents));
                ++m;
            }
        }
    }
    // Without a target there is nothing to delay, and the main part is just the hands.
    if (!bolts.empty())
        main.push_back(CastFrame::after(u(kBoltsAt), Spawn::create(std::move(bolts))));
    // No nodes are handed over for the cast: there is no stage, and each bolt removes itself.
    return CastFrame::compose(*this, *actor, targets, row, scaleUp, {std::move(main), {}});
}
