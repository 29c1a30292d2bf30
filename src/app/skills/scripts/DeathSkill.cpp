/*
 * Plays a strike on each target under a darkened backdrop. attackActions places the sky and beam
 * sprites as it builds, gathers their animations, the targets' hits and the actor's own effects in
 * one group, and frames that group with the fades of the dark. injuredAction holds each target's
 * hit back, and getBeginEffectAction supplies the effect that runs while the dark fades in.
 */
#include "app/skills/scripts/DeathSkill.h"

#include "app/battle/FightEventLog.h"
#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "app/skills/CastFrame.h"
#include "app/skills/HitBeat.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplaySound.h"

using engine::ActOn;
using engine::Delay;
using engine::RemoveSelf;
using engine::Sequence;
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

namespace {

constexpr const char* kDark = CastFrame::kBackdrop;
constexpr const char* kSky = "animation/skill_ss_sj1.plist";
constexpr const char* kBeam = "animation/skill_ss_sj2.plist";

}  // namespace

std::vector<std::string> DeathSkill::assets() const
{
    return {kDark, kSky, kBeam};
}

namespace {

ActionPtr playAndGo(const std::shared_ptr<engine::Node>& sprite, const char* atlas)
{
    return ActOn::create(sprite, Sequence::create({display::newAnimation(atlas, Time(0.1f)), RemoveSelf::create()}));
}

}  // namespace

ActionPtr DeathSkill::getBeginEffectAction(engine::Node& actor)
{
    // Its own begin effect is a combatant's; any other node gets the common one.
    if (auto* hero = dynamic_cast<HeroShadowView*>(&actor))
        return getCustom2BeginEffectAction(*hero, true);
    return SkillModel::getBeginEffectAction(actor);
}

ActionPtr DeathSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    auto scale = getBeginAction(*actor).first;
    auto back = std::static_pointer_cast<engine::FiniteTimeAction>(scale->reverse());

    // The darkening shares the dim backdrop's picture and place, with fades of its own.
    auto dark = CastFrame::backdropSprite(*actor, -2, CastFrame::Fill::Width);

    Spawn::Parts strike;
    for (const Combatant& target : targets) {
        if (!target)
            continue;
        const engine::Vec2 at = target->getPosition();
        // The height as shown on the field, scale included, so that both sprites are set from the
        // card's lower edge whatever its size.
        const float h = target->getContentSize().height * target->getScaleY();
        auto sky = engine::Sprite::create();
        sky->setScale(4);
        // For a card shown 200 px high this is 440 - 100 - 30 = 310 px above the target's
        // position.
        sky->setPosition({at.x, at.y + 440 - h / 2 - 30});
        addChild(sky, 0);
        auto beam = engine::Sprite::create();
        beam->setScale(4, 9);
        // The 9 is the beam's y scale from the line above and must change with it. For a card
        // shown 200 px high the middle lies 810 - 100 - 35 = 675 px above the target's position.
        beam->setPosition({at.x, at.y + 180 * 9 / 2.0f - h / 2 - 35});
        // The beam shares the target's parent so that a z order one lower puts it behind that
        // target. The sky hangs on the skill instead.
        if (auto* parent = target->getParent())
            parent->addChild(beam, target->getLocalZOrder() - 1);
        strike.push_back(playAndGo(sky, kSky));
        // The beam starts 0.5 after the sky and the hit 1.2 after it, all counted from the sound.
        strike.push_back(Sequence::create({Delay::create(Time(0.5f)), playAndGo(beam, kBeam)}));
        strike.push_back(ActOn::create(target, injuredAction(*target)));
    }
    // The actor's effects and its scale back start at 0.3, ahead of the targets' hits. This part
    // is added with or without targets, so the group is never empty.
    strike.push_back(Sequence::create({Delay::create(Time(0.3f)), doEfAction(*actor, back)}));
    // The dark starts to fade out when the longest part of the group has ended, so it covers the
    // last hit, and is then removed.
    return Sequence::create(
        {scale, Spawn::create({ActOn::create(dark, engine::FadeIn::create(Time(0.2f))), getBeginEffectAction(*actor)}),
         engine::Call::create([] { FightEventLog::playSound(display::SOUND_PATH_SHANDIAN); }),
         Spawn::create(std::move(strike)),
         ActOn::create(dark, Sequence::create({engine::FadeOut::create(Time(0.2f)), RemoveSelf::create()}))});
}

ActionPtr DeathSkill::injuredAction(HeroShadowView& target)
{
    // The wait is part of the hit itself, so the caller starts this together with the sky and adds
    // no delay.
    return Sequence::create({Delay::create(Time(1.2f)), HitBeat::run(*this, target, {1, Time(0.035f), Time(0.1f)})});
}
