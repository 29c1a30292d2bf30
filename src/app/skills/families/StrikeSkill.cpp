/*
 * Plays one picture on each target where it stands, with that target's recoil alongside.
 * attackActions adds the pictures to the layer while building, then returns a sequence of
 * scale-up, opening, cast sound, all strikes in parallel and the actor's own effects.
 * injuredAction supplies each recoil run from the same row.
 */
#include "app/skills/families/StrikeSkill.h"

#include "app/battle/FightEventLog.h"
#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "app/skills/HitBeat.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"

using engine::ActOn;
using engine::Sequence;
using ActionPtr = SkillModel::ActionPtr;

std::vector<std::string> StrikeSkill::assets() const
{
    return {row().atlas};
}

ActionPtr StrikeSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    const Row& r = row();
    auto scale = getBeginAction(*actor).first;
    auto back = std::static_pointer_cast<engine::FiniteTimeAction>(scale->reverse());
    ActionPtr begin = r.burstBegin ? getCustom1BeginEffectAction(*actor, false) : getBeginEffectAction(*actor);
    engine::Spawn::Parts strike;
    for (const Combatant& target : targets) {
        // A null target gets neither picture nor hit run.
        if (!target)
            continue;
        auto picture = engine::Sprite::create();
        picture->setPosition(target->getPosition());
        picture->setAnchorPoint(r.anchor);
        picture->setScale(r.scale);
        addChild(picture, 0);
        strike.push_back(ActOn::create(picture, Sequence::create({display::newAnimation(r.atlas, Time(r.frameDelay)),
                                                                  engine::RemoveSelf::create()})));
        // The delay counts from the strike's start, not from the picture's end: thunder hits begin
        // at T(0.2) while its frames still play.
        strike.push_back(
            ActOn::create(target, Sequence::create({engine::Delay::create(Time(r.hitStart)), injuredAction(*target)})));
    }
    // The call captures only this pointer, not the skill or its row.
    const char* sound = r.castSound;
    return Sequence::create({scale, begin, engine::Call::create([sound] { FightEventLog::playSound(sound); }),
                             engine::Spawn::create(std::move(strike)), doEfAction(*actor, back)});
}

ActionPtr StrikeSkill::injuredAction(HeroShadowView& target)
{
    const Row& r = row();
    // Thunder's 0.035 flash delay goes through Time, while the petals' 0.035 is used as plain
    // seconds.
    return HitBeat::run(*this, target, {r.beats, r.flashFollowsSpeed ? Time(r.flashDelay) : r.flashDelay, 0});
}
