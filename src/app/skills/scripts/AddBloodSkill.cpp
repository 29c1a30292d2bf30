/*
 * Plays a cast in which each target gets a sparkle where it stands, then its effects.
 * attackActions adds the sparkles as children of the skill while it builds, and returns one
 * sequence: scale up, begin effect, sound, all targets side by side, then the actor's own effects
 * with the scale back.
 */
#include "app/skills/scripts/AddBloodSkill.h"

#include "app/battle/FightEventLog.h"
#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Call.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplaySound.h"

using engine::ActOn;
using engine::Sequence;
using ActionPtr = SkillModel::ActionPtr;

namespace {

constexpr const char* kSparkle = "animation/skill_addblood_ani.plist";

}  // namespace

std::vector<std::string> AddBloodSkill::assets() const
{
    return {kSparkle};
}

ActionPtr AddBloodSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    auto scale = getBeginAction(*actor).first;
    // The way back is the reverse of the very action that scales up, so the two stay matched if
    // the begin action's factor changes.
    auto back = std::static_pointer_cast<engine::FiniteTimeAction>(scale->reverse());
    engine::Spawn::Parts sparkles;
    for (const Combatant& target : targets) {
        if (!target)
            continue;
        auto sparkle = engine::Sprite::create();
        sparkle->setPosition(target->getPosition());
        addChild(sparkle, 0);
        // Each step waits for the one before, so a target with long effects keeps its sparkle
        // longer, without holding up the sparkles of the others.
        sparkles.push_back(Sequence::create(
            {ActOn::create(sparkle, display::newAnimation(kSparkle, Time(0.1f))),
             efAction(*target),
             ActOn::create(sparkle, Sequence::create({engine::FadeOut::create(Time(0.4f)),
                                                      engine::RemoveSelf::create()}))}));
    }
    return Sequence::create({scale, getBeginEffectAction(*actor),
                             engine::Call::create([] { FightEventLog::playSound(display::SOUND_PATH_JIAXUE); }),
                             engine::Spawn::create(std::move(sparkles)), doEfAction(*actor, back, 0)});
}
