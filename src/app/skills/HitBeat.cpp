/*
 * Builds the repeated hits that one target takes, followed by its effect list. run creates a
 * single flash sprite and chains the beats on it; beat joins sound, recoil and flash animation,
 * and recoil leaves the movement to CastFrame.
 */
#include "app/skills/HitBeat.h"

#include "app/battle/FightEventLog.h"
#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "app/skills/CastFrame.h"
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
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

ActionPtr HitBeat::recoil(HeroShadowView& target)
{
    return CastFrame::recoil(target, Time(0.06f));
}

ActionPtr HitBeat::beat(HeroShadowView& target, const std::shared_ptr<engine::Node>& flash, const Options& options)
{
    Spawn::Parts together;
    // A null sound gives a silent beat.
    if (const char* sound = options.sound)
        together.push_back(engine::Call::create([sound] { FightEventLog::playSound(sound); }));
    together.push_back(recoil(target));
    together.push_back(ActOn::create(flash, display::newAnimation(options.flashAtlas, options.flashDelay)));
    ActionPtr beat = Spawn::create(std::move(together));
    // The wait comes before the beat, so in a run it also delays the first one.
    if (options.wait > 0)
        return Sequence::create({engine::Delay::create(options.wait), beat});
    return beat;
}

ActionPtr HitBeat::run(SkillModel& skill, HeroShadowView& target, const Options& options)
{
    // One sprite serves the whole run. It is placed where the target stands now and belongs to the
    // skill, so it doesn't follow the recoil.
    auto flash = engine::Sprite::create();
    flash->setPosition(target.getPosition());
    flash->setScale(options.flashScale);
    skill.addChild(flash, 0);
    Sequence::Parts parts;
    // With no beats the loop adds nothing and the run goes straight on to the effects.
    for (int i = 0; i < options.beats; ++i)
        parts.push_back(beat(target, flash, options));
    if (options.pauseBeforeEffects > 0) {
        // The flash goes first, so its last frame doesn't hang over the target during the pause.
        parts.push_back(ActOn::create(flash, engine::RemoveSelf::create()));
        parts.push_back(engine::Delay::create(options.pauseBeforeEffects));
    }
    parts.push_back(skill.efAction(target));
    parts.push_back(ActOn::create(flash, engine::RemoveSelf::create()));
    return Sequence::create(std::move(parts));
}
