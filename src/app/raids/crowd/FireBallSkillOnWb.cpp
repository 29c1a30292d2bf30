/*
 * Builds the fireball attack as one action tree: attackActionsOnWB makes a ball for each attacker
 * and damage value, fireball aims and flies it, and injuredAction supplies the hit. The sprites
 * are created and added to the scene while the tree is being built, and each is removed by its own
 * part of the actions, so a returned tree has to run or they stay behind. Attackers and boss may
 * have different parents, so positions pass through world space into the space of skillNode.
 */
#include "app/raids/crowd/FireBallSkillOnWb.h"

#include "engine/actions/ActOn.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplaySound.h"

#include <algorithm>
#include <cmath>

using engine::ActOn;
using engine::Call;
using engine::Delay;
using engine::RemoveSelf;
using engine::Sequence;
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

namespace {

constexpr const char* kFlight = "animation/skill_hqs_ani.plist";
constexpr const char* kFlash = "animation/herteffect_1.plist";
constexpr const char* kGlow = "animation/skill_fireball_hurt_ani1.png";
constexpr const char* kBurst = "animation/skill_fireball_hurt_ani2.plist";
constexpr float kBallScale = 0.75f;
constexpr float kFlightFrame = 0.1f;
constexpr float kFlashFrame = 0.035f;
constexpr float kBurstFrame = 0.05f;
constexpr float kGlowDelay = 0.15f;
constexpr float kGlowFade = 0.15f;
constexpr float kBurstDelay = 0.05f;
constexpr float kSoundDelay = 0.16f;
constexpr float kGlowDrop = 60;
constexpr float kBurstDrop = 70;
constexpr float kHitScale = 2;
constexpr engine::Vec2 kHitAnchor{0.5f, 3.0f / 11};
constexpr float kAimRise = 0.2f;

ActionPtr sound(const char* path)
{
    return Call::create([path] { display::Sound(path); });
}

// ActOn makes the sequence play on the sprite and not on the node that runs the whole tree, so
// RemoveSelf removes just this sprite.
ActionPtr playOnceAndGo(const std::shared_ptr<engine::Node>& sprite, const char* plist, float frame)
{
    return ActOn::create(sprite, Sequence::create({display::newAnimation(plist, frame), RemoveSelf::create()}));
}

}  // namespace

std::vector<std::shared_ptr<void>> FireBallSkillOnWb::preloadAssets()
{
    std::vector<std::shared_ptr<void>> held = SkillModel::preloadCommonAssets();
    for (const auto& [plist, frame] : {std::pair{kFlight, kFlightFrame}, {kFlash, kFlashFrame}, {kBurst, kBurstFrame}})
        held.push_back(display::newAnimation(plist, frame));
    held.push_back(engine::Sprite::create(kGlow));
    return held;
}

FireBallSkillOnWb::Heading FireBallSkillOnWb::heading(engine::Vec2 from, engine::Vec2 to)
{
    // The angle comes from absolute distances, so it lies between 0 and about 90, and the signs
    // are set below. From (0, 0), a target at (100, 100) gives theta 45 and rotation -45; (-100,
    // 100) gives mirrored and +45; (100, -100) gives +45; (-100, -100) gives mirrored and -45.
    const float theta = std::atan(std::fabs(to.y - from.y) / std::fabs(to.x - from.x)) * 180 / kPi;
    Heading result{theta, false};
    // A target straight above or below is not to the right, so it takes the mirrored branch too.
    if (!(to.x > from.x)) {
        result.mirrored = true;
        result.rotation = -theta;
    }
    if (to.y >= from.y)
        result.rotation = -result.rotation;
    return result;
}

// Aims a fifth of the boss's scaled height above its position: 300 high at scale 0.5 gives 30.
// Without a parent or a skill layer the matching conversion is skipped.
engine::Vec2 FireBallSkillOnWb::aimPoint(const engine::Node& boss) const
{
    engine::Vec2 at = boss.getPosition() + engine::Vec2{0, kAimRise * boss.getContentSize().height * boss.getScaleY()};
    if (const auto* parent = boss.getParent())
        at = parent->convertToWorldSpace(at);
    if (const auto layer = skillNode.lock())
        at = layer->convertToNodeSpace(at);
    return at;
}

ActionPtr FireBallSkillOnWb::attackActionsOnWB(const std::vector<std::shared_ptr<engine::Node>>& attackers,
                                               const std::vector<std::shared_ptr<engine::Node>>& targets,
                                               const std::vector<double>& hurtArray)
{
    const auto boss = targets.empty() ? nullptr : targets.front();
    std::vector<std::shared_ptr<engine::Node>> throwers;
    // Empty attackers are dropped before the loop, so that the first and last places, which decide
    // the big hit and the number, fall on real throwers. A single thrower gets both.
    std::copy_if(attackers.begin(), attackers.end(), std::back_inserter(throwers), [](const auto& a) { return a; });
    if (!boss || throwers.empty() || hurtArray.empty())
        return nullptr;                               // nothing to throw: the skill completes at once
    Spawn::Parts all;
    // Only the number of damage values matters here. Three throwers and two values make six balls,
    // the second three starting at 0.5 s.
    for (size_t w = 1; w <= hurtArray.size(); ++w) {
        const float start = static_cast<float>(w - 1) * kWaveGap;
        for (size_t i = 0; i < throwers.size(); ++i) {
            auto ball = fireball(throwers[i], boss, static_cast<int>(w), i == 0, i + 1 == throwers.size());
            all.push_back(start > 0 ? Sequence::create({Delay::create(start), ball}) : ball);
        }
    }
    return Spawn::create(std::move(all));
}

ActionPtr FireBallSkillOnWb::fireball(const std::shared_ptr<engine::Node>& attacker,
                                      const std::shared_ptr<engine::Node>& boss, int wave, bool big, bool withNumber)
{
    const engine::Size size = attacker->getContentSize();
    engine::Vec2 from = attacker->getPosition() + engine::Vec2{0, size.height / 2 * attacker->getScaleY()};
    if (const auto* parent = attacker->getParent())
        from = parent->convertToWorldSpace(from);
    if (const auto layer = skillNode.lock())
        from = layer->convertToNodeSpace(from);
    const engine::Vec2 to = aimPoint(*boss);

    auto ball = engine::Sprite::create();
    ball->setName("fireball");
    ball->setPosition(from);
    ball->setScale(kBallScale);
    const Heading turn = heading(from, to);
    if (turn.mirrored)
        ball->setScaleX(-kBallScale);
    ball->setRotation(turn.rotation);
    // The ball is in the scene from now on, but a later wave first waits out its delay, so it
    // stays hidden until its own Show runs.
    ball->setVisible(false);
    addChild(ball);

    // At 1110 points per second a distance of 555 takes 0.5 s and the hit starts at 0.4 s. Below
    // 111 points the flight is shorter than the lead, and the hit starts with the throw.
    const float flight = std::hypot(to.x - from.x, to.y - from.y) / kSpeed;
    const float hitAt = flight < kHitLead ? 0 : flight - kHitLead;
    // This runs at build time, so the hit's place is fixed now, like the ball's end point. A boss
    // that moves later is not followed.
    ActionPtr hit = injuredAction(boss, withNumber, wave, big);
    return Spawn::create({ActOn::create(ball, engine::Show::create()), sound(display::SOUND_PATH_NEEDLEBARRAGE),
                          ActOn::create(ball, display::newAnimation(kFlight, kFlightFrame)),
                          ActOn::create(ball, Sequence::create({engine::MoveTo::create(flight, to), RemoveSelf::create()})),
                          hitAt > 0 ? Sequence::create({Delay::create(hitAt), hit}) : hit});
}

ActionPtr FireBallSkillOnWb::injuredAction(const std::shared_ptr<engine::Node>& boss, bool withNumber, int wave, bool big)
{
    // The effects stand beside the boss figure, in front of it or behind it.
    engine::Node* stage = boss->getParent();
    const auto layer = skillNode.lock();
    engine::Vec2 at = aimPoint(*boss);
    // aimPoint answers in the skill layer's space, but the effects become siblings of the boss, so
    // the point is converted to their parent's space. Without a parent they are added to this
    // skill and the point stays as it is.
    if (stage && layer)
        at = stage->convertToNodeSpace(layer->convertToWorldSpace(at));
    // Depths are relative to the boss's own order: flash and burst one step in front of it, the
    // glow one step behind.
    const int z = boss->getLocalZOrder();
    auto place = [&](const std::shared_ptr<engine::Node>& node, int depth) {
        if (stage)
            stage->addChild(node, depth);
        else
            addChild(node, depth);
    };

    auto flash = engine::Sprite::create();
    flash->setPosition(at);
    place(flash, z + 1);
    Spawn::Parts parts{playOnceAndGo(flash, kFlash, kFlashFrame)};
    if (!big) {
        parts.push_back(sound(display::SOUND_PATH_SHOUJI2));
    } else {
        auto glow = engine::Sprite::create(kGlow);
        glow->setName("fireballGlow");
        glow->setAnchorPoint(kHitAnchor);
        glow->setScale(kHitScale);
        glow->setPosition(at - engine::Vec2{0, kGlowDrop});
        // The glow has its picture from the start and must be hidden until its delay is over.
        // Flash and burst begin as empty sprites and show nothing before their animation.
        glow->setVisible(false);
        place(glow, z - 1);
        auto burst = engine::Sprite::create();
        burst->setAnchorPoint(kHitAnchor);
        burst->setScale(kHitScale);
        burst->setPosition(at - engine::Vec2{0, kBurstDrop});
        place(burst, z + 1);
        auto glowPart = ActOn::create(glow, Sequence::create({engine::Show::create(), engine::FadeOut::create(kGlowFade),
                                                              RemoveSelf::create()}));
        // Counted from the flash, the glow shows at 0.15 s and has faded by 0.30 s, the burst
        // starts at 0.20 s and the sound plays at 0.31 s.
        parts.push_back(Sequence::create(
            {Delay::create(kGlowDelay),
             Spawn::create({glowPart, Sequence::create({Delay::create(kBurstDelay), playOnceAndGo(burst, kBurst, kBurstFrame)}),
                            Sequence::create({Delay::create(kSoundDelay), sound(display::SOUND_PATH_SHOUJI2)})})}));
    }
    ActionPtr effects = Spawn::create(std::move(parts));
    // One thrower in each wave asks for the number, so it appears once per wave, and only after
    // the longest of the effects has ended.
    if (!withNumber)
        return effects;
    // The damage list counts from 0: wave w shows value w.
    return Sequence::create({effects, displaySubBloodAction(boss, wave - 1)});
}
