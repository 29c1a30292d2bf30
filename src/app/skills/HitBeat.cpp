#include "app/skills/HitBeat.h"

#include "app/battle/FightEventLog.h"
#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplaySound.h"

using engine::ActOn;
using engine::Sequence;
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

namespace {
constexpr float kMiddle = 375;                     // half the screen width
}  // namespace

ActionPtr HitBeat::recoil(HeroShadowView& target)
{
    const float dx = target.getPosition().x <= kMiddle ? -20.0f : 20.0f;
    auto push = Spawn::create({engine::ScaleBy::create(Time(0.06f), 0.95f), engine::MoveBy::create(Time(0.06f), {dx, 0})});
    auto back = std::static_pointer_cast<engine::FiniteTimeAction>(push->reverse());
    return Sequence::create({push, back});
}

ActionPtr HitBeat::beat(HeroShadowView& target, const std::shared_ptr<engine::Node>& flash, float flashDelay)
{
    return Spawn::create({engine::Call::create([] { FightEventLog::playSound(display::SOUND_PATH_SHOUJI2); }),
                          recoil(target),
                          ActOn::create(flash, display::newAnimation("animation/herteffect_1.plist", flashDelay))});
}

ActionPtr HitBeat::run(SkillModel& skill, HeroShadowView& target, const Options& options)
{
    auto flash = engine::Sprite::create();
    flash->setPosition(target.getPosition());
    skill.addChild(flash, 0);
    Sequence::Parts parts;
    for (int i = 0; i < options.beats; ++i)
        parts.push_back(beat(target, flash, options.flashDelay));
    if (options.pauseBeforeEffects > 0) {
        parts.push_back(ActOn::create(flash, engine::RemoveSelf::create()));
        parts.push_back(engine::Delay::create(options.pauseBeforeEffects));
    }
    parts.push_back(skill.efAction(target));
    parts.push_back(ActOn::create(flash, engine::RemoveSelf::create()));
    return Sequence::create(std::move(parts));
}
