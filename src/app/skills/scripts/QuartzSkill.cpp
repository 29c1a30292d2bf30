/*
 * Plays six slashes from a fixed table, each with a burst that follows it, on a stage made for
 * this cast. Every slash and every burst becomes its own part of the cast, with its start given as
 * a delay from the common beginning, so the parts overlap freely. TravelCast::castPoint supplies
 * the place of the cast, and TravelCast::compose joins the parts to the travelling frame described
 * by kRow.
 */
#include "app/skills/scripts/QuartzSkill.h"

#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplaySound.h"

#include <array>

using engine::ActOn;
using engine::Sequence;
using ActionPtr = SkillModel::ActionPtr;

namespace {

const char* const kSlash = "animation/quartz/quartz_attack.plist";
const char* const kBurst = "animation/common/purple_boom.plist";

// One slash and the burst that answers it. Position, anchor, rotation and scale belong to the
// slash; the burst has only a position, as its scale and depth are the same for all.
struct Slash {
    engine::Vec2 at;
    engine::Vec2 anchor;
    float rotation;
    engine::Vec2 scale;                           // a negative x reaches leftward
    // Must stay below 301, the depth of the bursts, or a slash would cover them. The order of the
    // table is the order in time, not in depth.
    int z;
    engine::Vec2 burst;
};
// Stage coordinates; 1190 is the screen width plus 440.
constexpr std::array<Slash, 6> kSlashes{{{{-440, 494}, {0, 0}, 20, {5.5f, 4}, 100, {590, 344}},
                                         {{1190, 444}, {0, 0}, -15, {-5.5f, 4}, 200, {150, 374}},
                                         {{1190, 414}, {0, 0}, 2, {-5.5f, 4}, 300, {100, 614}},
                                         {{-440, -6}, {0, 0}, 5, {5.5f, 4}, 80, {590, 64}},
                                         {{1190, -306}, {0, 0}, 20, {-5.5f, 4}, 90, {200, 244}},
                                         {{-440, -106}, {0, 1}, 320, {6.2f, 4}, 250, {550, 494}}}};

}  // namespace

std::vector<std::string> QuartzSkill::assets() const
{
    return {kSlash, kBurst, CastFrame::kBackdrop};
}

ActionPtr QuartzSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    const auto u = [](float n) { return Time(n * TravelCast::kUnit); };
    auto scaleUp = getBeginAction(*actor).first;
    auto stage = CastFrame::stage(*this, actor->isRight());
    const TravelCast::Place place = TravelCast::castPoint(*this, *actor, targets, kRow.point);
    CastFrame::Cast cast{{getCustom3BeginEffectAction(*actor)}, {stage}};
    for (std::size_t i = 0; i < kSlashes.size(); ++i) {
        const Slash& s = kSlashes[i];
        // The slashes start at 9, 11.5, 14, 16.5, 19 and 21.5u. Each burst comes 4.5u after its
        // slash, so the first is at 13.5u and the last at 26u.
        const float start = 9 + 2.5f * static_cast<float>(i);
        auto slash = engine::Sprite::create();
        slash->setPosition(s.at);
        slash->setAnchorPoint(s.anchor);
        slash->setRotation(s.rotation);
        // The two factors are set apart because x may be negative: from 1190, outside the right
        // edge, a factor of -5.5 stretches the picture back over the screen.
        slash->setScale(s.scale.x, s.scale.y);
        stage->addChild(slash, s.z);
        cast.parts.push_back(ActOn::create(
            slash, Sequence::create({engine::Delay::create(u(start)), display::newAnimation(kSlash, u(1.5f)),
                                     engine::RemoveSelf::create()})));
        // Each burst shakes every target once as it starts, and goes when both have ended.
        auto burst = engine::Sprite::create();
        burst->setPosition(s.burst);
        burst->setScale(4);
        stage->addChild(burst, 301);
        // The shakes are made here, one beat per burst and so six per target, which is why kRow
        // carries no shake of its own.
        cast.parts.push_back(ActOn::create(
            burst, Sequence::create({engine::Delay::create(u(start + 4.5f)),
                                     engine::Spawn::create({display::newAnimation(kBurst, u(1.5f)),
                                                            CastFrame::targetShake(targets, Time(0.068f), 1,
                                                                                   display::MUSIC_TOURMALINE)}),
                                     engine::RemoveSelf::create()})));
    }
    return TravelCast::compose(*this, *actor, targets, kRow, scaleUp, place.point, std::move(cast));
}
