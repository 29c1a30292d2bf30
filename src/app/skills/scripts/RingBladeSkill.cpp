/*
 * Builds its whole sequence by hand, without a stage, a CastRow or a compose call: opening scale,
 * begin effect, one parallel group, then the closing on the actor. The group holds the four blade
 * casts, each delayed by its entry in kStarts, and the hit runs of all targets. Sprites are added
 * directly to this layer and remove themselves when their animation ends.
 */
#include "app/skills/scripts/RingBladeSkill.h"

#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "app/skills/CastFrame.h"
#include "app/skills/HitBeat.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplaySound.h"

#include <array>
#include <tuple>

using engine::ActOn;
using engine::Sequence;
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

namespace {

const char* const kWheel = "animation/skill_ring_blade_ani.plist";
const char* const kLight = "animation/skill_ring_blade_light_ani.plist";
constexpr std::array<float, 4> kStarts{0, 0.5f, 1, 1.5f};
// The casts' points for an actor on the left; a right actor's are given beside them.
constexpr std::array<engine::Vec2, 4> kLeftPoints{{{650, 344}, {595, 444}, {540, 244}, {595, 344}}};
// Each x is 750 minus the left one, as 750 - 650 = 100, with the same y. Change both tables
// together, and keep as many points as there are entries in kStarts, which bounds the loop.
constexpr std::array<engine::Vec2, 4> kRightPoints{{{100, 344}, {155, 444}, {210, 244}, {155, 344}}};

}  // namespace

std::vector<std::string> RingBladeSkill::assets() const
{
    return {kWheel, kLight};
}

ActionPtr RingBladeSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    const float f = Time(0.12f);
    auto scaleUp = getBeginAction(*actor).first;
    auto begin = getCustom1BeginEffectAction(*actor, false);
    const auto& points = actor->isRight() ? kRightPoints : kLeftPoints;
    Spawn::Parts group;
    for (std::size_t i = 0; i < kStarts.size(); ++i) {
        Spawn::Parts cast{CastFrame::sound(display::SOUND_PATH_RINGBLADE)};
        // Both tuples must deduce to the same type for this list to compile, so the scales stay
        // floats and the depths ints. The light lies under the wheel, at depth 0 against 10.
        for (const auto& [atlas, scale, z] : {std::tuple{kWheel, 2.0f, 10}, std::tuple{kLight, 4.0f, 0}}) {
            auto sprite = engine::Sprite::create();
            sprite->setPosition(points[i]);
            sprite->setScale(scale);
            addChild(sprite, z);
            cast.push_back(
                ActOn::create(sprite, Sequence::create({display::newAnimation(atlas, f), engine::RemoveSelf::create()})));
        }
        group.push_back(CastFrame::after(Time(kStarts[i]), Spawn::create(std::move(cast))));
    }
    // The runs start Time(0.12) after the first blade, so they overlap the later ones. Null
    // targets are skipped, and with none left the Spawn is not made at all.
    Spawn::Parts runs;
    for (const Combatant& target : targets)
        if (target)
            runs.push_back(ActOn::create(target, injuredAction(*target)));
    if (!runs.empty())
        group.push_back(CastFrame::after(f, Spawn::create(std::move(runs))));
    // The reversed scale undoes the opening one. reverse() hands back a more general pointer, and
    // the cast is unchecked, so scaleUp has to be a finite action.
    auto back = std::static_pointer_cast<engine::FiniteTimeAction>(scaleUp->reverse());
    return Sequence::create({scaleUp, begin, Spawn::create(std::move(group)), doEfAction(*actor, back, 0)});
}

// Builds the run without starting it. As it consumes the effect list, call it once per target and
// cast.
ActionPtr RingBladeSkill::injuredAction(HeroShadowView& target)
{
    HitBeat::Options options;
    options.beats = 14;
    options.flashDelay = Time(0.035f);
    options.sound = nullptr;
    return HitBeat::run(*this, target, options);
}
