/*
 * Turns a row into one cast: the actor swells and shows its begin effect, then a group plays the
 * row's sprites together with the hit. The row's first sprite is the main effect; its frame count
 * and frame delay fix the later sprites' start times and the moment of the hit, so it has to be
 * handled first. Sprites join the layer while the action is being built, and each one removes
 * itself after its animation.
 */
#include "app/skills/families/BurstSkill.h"

#include "app/battle/EFAction.h"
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
#include "quillkit/display/DisplayScreen.h"

#include <algorithm>

using engine::ActOn;
using engine::Sequence;
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

namespace {

constexpr float kMiddleY = 344;
const char* const kBurstFlash = "animation/skill_frost_burst_hurt_ani.plist";

// A moment of the main effect, in fight time.
float momentOf(const BurstSkill::When& when, std::size_t frames, float frameDelay)
{
    using Kind = BurstSkill::When::Kind;
    const float length = static_cast<float>(frames) * frameDelay;
    switch (when.kind) {
    case Kind::Fixed:
        return Time(when.value);
    case Kind::FramesBeforeEnd:
        // An animation shorter than `value` frames gives 0 instead of a negative wait.
        return std::max(0.0f, length - when.value * frameDelay);
    case Kind::Share:
        return when.value * length;
    }
    return 0;
}

}  // namespace

std::vector<std::string> BurstSkill::assets() const
{
    std::vector<std::string> all;
    for (const Sprite& sprite : row().sprites)
        all.emplace_back(sprite.atlas);
    // The flash atlas is needed only by rows whose hit passes it to injuredAnimation.
    if (row().burstHit)
        all.emplace_back(kBurstFlash);
    return all;
}

float BurstSkill::fistScale() const
{
    const auto layer = skillNode.lock();
    float y = 0;
    // The layer's position is relative to its parent, so it goes through the parent to world
    // space; without a parent its own y is used, and without a layer 0.
    if (layer)
        y = layer->getParent() ? layer->getParent()->convertToWorldSpace(layer->getPosition()).y : layer->getPositionY();
    // The divisor is 378 * (1 - 213/379), about 165.6, so 331 px of height give a scale of about
    // 2.
    return (display::screenSize().height - y) / (kFistHeight * (1 - kFistAnchorY));
}

ActionPtr BurstSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    const Row& r = row();
    auto scaleUp = getBeginAction(*actor).first;
    ActionPtr begin = r.begin == Begin::Burst ? getCustom1BeginEffectAction(*actor, false) : getBeginEffectAction(*actor);
    const Combatant* first = firstTarget(targets);
    // A FirstTarget row without a first target falls back to the fixed point on the actor's side,
    // 155 or 595.
    const float x = r.point == Point::FirstTarget && first ? (*first)->getPositionX() : actor->isRight() ? 155 : 595;
    const engine::Vec2 point{x, kMiddleY};

    Spawn::Parts group;
    std::shared_ptr<engine::Sprite> main;
    std::size_t mainFrames = 0;
    float mainDelay = 0;
    for (const Sprite& s : r.sprites) {
        auto sprite = engine::Sprite::create();
        sprite->setAnchorPoint(s.anchor);
        sprite->setScale(s.rule == Scale::ToScreenTop ? fistScale() : s.scale);
        if (s.tint)
            sprite->setColor(*s.tint);
        auto frames = display::newAnimation(s.atlas, Time(s.frameDelay));
        // Taken before `main` is set, so these numbers stay those of the first sprite for the
        // whole loop.
        if (!main) {
            mainFrames = frames->getFrameCount();
            mainDelay = Time(s.frameDelay);
        }
        // A child's position is in the main sprite's own coordinates and follows its scale; the
        // first sprite has no main yet and goes to the layer even with `onMain` set.
        if (s.onMain && main) {
            sprite->setPosition(s.at);
            main->addChild(sprite, s.z);
        } else {
            sprite->setPosition(point);
            addChild(sprite, s.z);
        }
        Sequence::Parts parts;
        // The main effect starts with the group; its own `start` is not read.
        if (const float start = main ? momentOf(s.start, mainFrames, mainDelay) : 0; start > 0)
            parts.push_back(engine::Delay::create(start));
        if (s.sound)
            parts.push_back(CastFrame::sound(s.sound));
        parts.push_back(frames);
        parts.push_back(engine::RemoveSelf::create());
        group.push_back(ActOn::create(sprite, Sequence::create(std::move(parts))));
        if (!main)
            main = sprite;
    }

    // The hit: an immediate call on every target; nothing waits for the reactions.
    std::vector<std::weak_ptr<HeroShadowView>> hit(targets.begin(), targets.end());
    const std::weak_ptr<engine::Node> layer = skillNode;
    const bool burst = r.burstHit;
    const char* sound = r.hitSound;
    auto strike = engine::Call::create([hit, layer, burst, sound] {
        const auto into = layer.lock();
        if (!into)
            return;
        for (const auto& weak : hit) {
            const auto target = weak.lock();
            if (!target)
                continue;
            if (burst)
                EFAction::injuredAnimation(*target, *into, kBurstFlash, 1, 1, 0.05f);
            else
                EFAction::injuredAnimation(*target, *into);
            FightEventLog::playSound(sound);
        }
    });
    const float hitAt = momentOf(r.hit, mainFrames, mainDelay);
    auto back = std::static_pointer_cast<engine::FiniteTimeAction>(scaleUp->reverse());
    Sequence::Parts hitPart{engine::Delay::create(hitAt), strike};
    // Here the actor shrinks back T(0.3) after the hit, even while sprites still play; otherwise
    // it waits for the whole group to end.
    if (r.closeInGroup) {
        hitPart.push_back(engine::Delay::create(Time(0.3f)));
        hitPart.push_back(doEfAction(*actor, back));
    }
    group.push_back(Sequence::create(std::move(hitPart)));

    Sequence::Parts sequence{scaleUp, begin};
    if (r.openingSound)
        sequence.push_back(CastFrame::sound(r.openingSound));
    sequence.push_back(Spawn::create(std::move(group)));
    if (!r.closeInGroup)
        sequence.push_back(doEfAction(*actor, back));
    return Sequence::create(std::move(sequence));
}
