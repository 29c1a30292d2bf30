/*
 * Scales the actor up, plays its begin effect and the strike sound, then runs bolts, dips and the
 * actor's own effects in one spawn. attackActions creates a bolt per target and calls
 * injuredAction for the dip; a subclass can change the bolt's colour through boltTint().
 */
#include "app/skills/scripts/MagicKill.h"

#include "app/battle/FightEventLog.h"
#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplaySound.h"

using engine::ActOn;
using engine::Call;
using engine::Delay;
using engine::Sequence;
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

namespace {

constexpr const char* kBolt = "animation/skill_sd_ani.plist";

}  // namespace

std::vector<std::string> MagicKill::assets() const
{
    return {kBolt};
}

ActionPtr MagicKill::attackActions(const Combatant& actor, const Targets& targets)
{
    auto scale = getBeginAction(*actor).first;
    // The inverse of the scale-up, handed to doEfAction below; the cast is there because reverse()
    // returns a broader type.
    auto back = std::static_pointer_cast<engine::FiniteTimeAction>(scale->reverse());
    Spawn::Parts strike;
    for (const Combatant& target : targets) {
        if (!target)
            continue;
        const engine::Vec2 at = target->getPosition();
        auto bolt = engine::Sprite::create();
        // The bolt is a child of the skill, not of the target, so it stays put while the target
        // dips.
        bolt->setPosition({at.x, at.y + 80});
        if (const auto tint = boltTint())
            bolt->setColor(*tint);
        addChild(bolt, 0);
        strike.push_back(ActOn::create(
            bolt, Sequence::create({display::newAnimation(kBolt, Time(0.1f)), engine::RemoveSelf::create()})));
        strike.push_back(ActOn::create(target, injuredAction(*target, Time(0.05f))));
    }
    // Outside the loop, so it runs even with no targets. It starts at 0.3, ahead of the targets'
    // effects, which wait 0.1 + 0.05 + 0.18 + 0.05 = 0.38.
    strike.push_back(Sequence::create({Delay::create(Time(0.3f)), doEfAction(*actor, back)}));
    return Sequence::create({scale, getBeginEffectAction(*actor),
                             Call::create([] { FightEventLog::playSound(display::SOUND_PATH_SHANDIAN); }),
                             Spawn::create(std::move(strike))});
}

// The two moves must stay exact opposites, -12 then +12, or each hit would leave the target
// shifted. The effects come last, once it is back in place.
ActionPtr MagicKill::injuredAction(HeroShadowView& target, float dipTime)
{
    return Sequence::create({Delay::create(Time(0.1f)),
                             Call::create([] { FightEventLog::playSound(display::SOUND_PATH_SHOUJI2); }),
                             engine::MoveBy::create(dipTime, {0, -12}), Delay::create(Time(0.18f)),
                             engine::MoveBy::create(dipTime, {0, 12}), efAction(target)});
}
