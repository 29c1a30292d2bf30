/*
 * Builds the lightning attack as one action: an opening effect on the first attacker, then one
 * wave for each damage value, in which every target present is struck at once. The lightning
 * sprites join the scene while the action is being built and are removed by it at the end of their
 * animation, so the result has to be run.
 */
#include "app/raids/crowd/LightSkillOnWb.h"

#include "engine/actions/ActOn.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Nudge.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplaySound.h"

using engine::ActOn;
using engine::Call;
using engine::Delay;
using engine::Sequence;
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

namespace {

constexpr const char* kLightning = "animation/skill_sd_ani.plist";
constexpr float kLightningScale = 0.75f;
constexpr float kLightningFrame = 0.1f;
constexpr float kHitWait = 0.1f;
constexpr float kLowWait = 0.18f;

}  // namespace

std::shared_ptr<void> LightSkillOnWb::preloadAssets()
{
    return display::newAnimation(kLightning, kLightningFrame);
}

ActionPtr LightSkillOnWb::attackActionsOnWB(const std::vector<std::shared_ptr<engine::Node>>& attackers,
                                            const std::vector<std::shared_ptr<engine::Node>>& targets,
                                            const std::vector<double>& hurtArray)
{
    // Here the boss is the attacker and the targets are the avatars it strikes. Without an
    // attacker the waves run with no opening effect.
    const auto boss = attackers.empty() ? nullptr : attackers.front();
    const auto layer = skillNode.lock();
    Spawn::Parts waves;
    for (size_t w = 1; w <= hurtArray.size(); ++w) {
        // The thunder stands outside the target loop, so it sounds once per wave however many are
        // struck.
        Spawn::Parts strikes{Call::create([] { display::Sound(display::SOUND_PATH_SHANDIAN); })};
        for (const auto& target : targets) {
            if (!target)
                continue;
            engine::Vec2 at = target->getPosition() + engine::Vec2{0, kRaise};
            if (const auto* parent = target->getParent())
                at = parent->convertToWorldSpace(at);
            if (layer)
                at = layer->convertToNodeSpace(at);
            // Each strike has its own sprite, empty until its wave begins and the animation gives
            // it frames.
            auto lightning = engine::Sprite::create();
            lightning->setName("lightning");
            lightning->setPosition(at);
            lightning->setScale(kLightningScale);
            addChild(lightning);
            strikes.push_back(ActOn::create(
                lightning, Sequence::create({display::newAnimation(kLightning, kLightningFrame), engine::RemoveSelf::create()})));
            // The hit must run on the target itself, because its nudges move the node they run on.
            strikes.push_back(ActOn::create(target, injuredAction(target, kStep, static_cast<int>(w))));
        }
        // Every delay counts from the common start of the waves, so a wave does not wait for the
        // previous one to finish and may overlap it.
        const float start = static_cast<float>(w - 1) * kWaveGap;
        ActionPtr wave = Spawn::create(std::move(strikes));
        waves.push_back(start > 0 ? Sequence::create({Delay::create(start), wave}) : wave);
    }
    // In a sequence, the first wave starts only when the opening effect is over. With neither
    // attacker nor damage values there is nothing to play and the result is null.
    Sequence::Parts parts;
    if (boss)
        parts.push_back(getBeginEffectAction(*boss));
    if (!waves.empty())
        parts.push_back(Spawn::create(std::move(waves)));
    if (parts.empty())
        return nullptr;
    return Sequence::create(std::move(parts));
}

// The two nudges are equal and opposite, so the avatar ends where it stood. With a step of 0.1 the
// sound plays at 0.1 s, the drop ends at 0.2 s, the rise runs from 0.38 s to 0.48 s, and then the
// number appears. Waves count from 1 and damage values from 0, hence wave - 1.
ActionPtr LightSkillOnWb::injuredAction(const std::shared_ptr<engine::Node>& target, float step, int wave)
{
    // Nudges: a second strike on the same avatar adds its own moves.
    return Sequence::create({Delay::create(kHitWait), Call::create([] { display::Sound(display::SOUND_PATH_SHOUJI2); }),
                             engine::Nudge::create(step, {0, -kDrop}), Delay::create(kLowWait),
                             engine::Nudge::create(step, {0, kDrop}), displaySubBloodAction(target, wave - 1)});
}
