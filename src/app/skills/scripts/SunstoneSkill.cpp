/*
 * Builds a cast in which the actor travels to a fixed point, performs there and returns.
 * attackActions creates the sprites before anything runs, hides those that already have a picture,
 * and drives each through its own part. Times in the parallel group count from the arrival, in
 * units of TravelCast::kUnit: the target hits begin at 6u and the stage effects at 10u. Neither a
 * CastRow nor CastFrame::compose is used, so the closing and the removal of the stage are added by
 * hand.
 */
#include "app/skills/scripts/SunstoneSkill.h"

#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/core/WeakBinding.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplaySound.h"

#include <array>

using engine::ActOn;
using engine::Delay;
using engine::RemoveSelf;
using engine::Sequence;
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

namespace {

const char* const kHands = "animation/sunstone/sunstone_hands2.plist";
const char* const kGround = "animation/sunstone/sunstone_hands1.plist";
const char* const kHead = "animation/sunstone/sunstone_head.png";
const char* const kDisc = "animation/sunstone/xp.png";
const char* const kBoom = "animation/sunstone/sunstone_boom.plist";
const char* const kSmoke = "animation/sunstone/sunstone_yan.plist";
const char* const kBall = "animation/sunstone/sunstone_xiquqiu.plist";
const char* const kBeam = "animation/sunstone/sunstone_xiqu.plist";
const char* const kWisp = "animation/sunstone/yl.png";
constexpr float kMiddle = 375;                     // half the screen width

// The stage position of the beam's fixed end, its rotation, and the factor for its horizontal
// scale. That scale starts at 0.5, so 3.7 ends at 1.85 and 1.7 at 0.85.
struct Beam {
    engine::Vec2 at;
    float rotation;
    float stretch;
};
constexpr std::array<Beam, 3> kBeams{{{{590, 494}, -30, 3.7f}, {{410, 244}, 0, 1.7f}, {{590, -16}, 30, 3.7f}}};
// The start point of each wisp and its wait in units, counted from the 10u mark; with a wait of 17
// the last one rises at 27u.
constexpr std::array<std::pair<engine::Vec2, float>, 8> kWisps{{{{490, 294}, 0},
                                                                {{730, 224}, 5},
                                                                {{410, 94}, 10},
                                                                {{630, 44}, 15},
                                                                {{90, 294}, 2},
                                                                {{330, 224}, 7},
                                                                {{10, 94}, 12},
                                                                {{230, 44}, 17}}};

// An empty sprite on `parent` that plays its atlas and then runs `after`.
ActionPtr played(const std::shared_ptr<engine::Node>& parent, const char* atlas, engine::Vec2 at, engine::Vec2 anchor,
                 engine::Vec2 scale, int z, float frameDelay, float delay, unsigned times, ActionPtr after)
{
    // Both frameDelay and delay arrive already converted by Time. The sprite has no picture until
    // its frames run, so it can join the parent at once without being hidden.
    auto sprite = engine::Sprite::create();
    sprite->setPosition(at);
    sprite->setAnchorPoint(anchor);
    sprite->setScale(scale.x, scale.y);
    parent->addChild(sprite, z);
    ActionPtr frames = display::newAnimation(atlas, frameDelay);
    if (times > 1)
        frames = engine::Repeat::create(frames, times);
    // For the smoke this becomes a wait of 3u, one pass of the frames, a fade of 5u and the
    // removal. With a null after, the removal follows the frames directly.
    Sequence::Parts parts{Delay::create(delay), frames};
    if (after)
        parts.push_back(after);
    parts.push_back(RemoveSelf::create());
    return ActOn::create(sprite, Sequence::create(std::move(parts)));
}

}  // namespace

std::vector<std::string> SunstoneSkill::assets() const
{
    return {kHands, kGround, kHead, kDisc, kBoom, kSmoke, kBall, kBeam, kWisp, CastFrame::kBackdrop};
}

ActionPtr SunstoneSkill::injuredAction(HeroShadowView& target, bool)
{
    // The side is read when the action is built, not when it runs. A target at exactly 375 takes
    // the second case and moves by -20.
    const float dx = target.getPositionX() > kMiddle ? 20.0f : -20.0f;
    // The two moves cancel out, so the target is back in place at 0.22, when its effects start.
    return Sequence::create({Delay::create(Time(0.1f)), engine::MoveBy::create(Time(0.06f), {dx, 0}),
                             engine::MoveBy::create(Time(0.06f), {-dx, 0}), efAction(target)});
}

ActionPtr SunstoneSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    const auto u = [](float n) { return Time(n * TravelCast::kUnit); };
    auto scaleUp = getBeginAction(*actor).first;
    const bool right = actor->isRight();
    auto stage = CastFrame::stage(*this, right);
    // Read now, while the actor is still at its own place; once the cast has moved it, this
    // position could no longer be recovered for the way back.
    const engine::Vec2 origin = actor->getPosition();
    // The two x values mirror each other about 375.
    const engine::Vec2 point{right ? 600.0f : 150.0f, 244};
    const engine::Size size = actor->getContentSize();

    // The darkening takes 10 steps in, 40 held and 10 out, 60 units in all. The hands on the actor
    // use the actor's own coordinates, which puts them 30 above the centre of its content size.
    Spawn::Parts group{CastFrame::sound(display::MUSIC_SUNSTONE1),
                       CastFrame::dimBackdrop(*actor, {10, 40, 10, TravelCast::kUnit, -2}),
                       played(actor, kHands, {size.width / 2, size.height / 2 + 30}, {0.5f, 0.5f}, {2, 2}, 0, u(1), u(2), 1,
                              nullptr)};

    // The hands under the field loop from the arrival until they fade.
    if (engine::Node* field = actor->getParent()) {
        auto ground = engine::Sprite::create();
        ground->setPosition(point);
        ground->setAnchorPoint({0.5f, 1});
        ground->setScale(2.5f);
        field->addChild(ground, 100);
        // The callback runs after this function has returned, so the frame time is captured by
        // value.
        const float frame = u(1);
        // The endless loop is started from a Call because as a step of the sequence it would block
        // the fade. The weak binding keeps the sprite's own action from holding the sprite alive.
        // After 43u and a fade of 5u the hands are gone, 48u after the arrival.
        group.push_back(ActOn::create(
            ground, Sequence::create({engine::Call::create(engine::weakly(ground.get(), [frame](engine::Sprite& g) {
                                          g.runAction(engine::RepeatForever::create(display::newAnimation(kGround, frame)));
                                      })),
                                      Delay::create(u(43)), engine::FadeOut::create(u(5)), RemoveSelf::create()})));
    }

    // From 10u: the head and the disc, the boom, the smoke, the ball, the beams and their sounds, the wisps.
    auto head = engine::Sprite::create(kHead);
    head->setPosition({650, 244});
    head->setAnchorPoint({0.25f, 0.5f});
    // The head and the disc have a picture from the start, so they stay invisible until Show runs
    // at 10u.
    head->setVisible(false);
    stage->addChild(head, 0);
    auto disc = engine::Sprite::create(kDisc);
    disc->setPosition({650, 244});
    disc->setScale(0.3f);
    disc->setVisible(false);
    stage->addChild(disc, 300);
    const float turn = Time(1);
    // The scale factors multiply: the head grows to 1.2 x 2.5 = 3, the disc to 0.3 x 3.3 x 2.5 =
    // 2.475. Both take 1 + 1 + 34 + 5 = 41u and so end 51u after the arrival, which keeps the
    // actor at its point at least that long.
    Spawn::Parts later{
        CastFrame::sound(display::MUSIC_SUNSTONE2), CastFrame::sound(display::MUSIC_SUNSTONE3),
        CastFrame::sound(display::MUSIC_SUNSTONE4),
        ActOn::create(head, Sequence::create({engine::Show::create(), engine::ScaleBy::create(u(1), 1.2f),
                                              engine::ScaleBy::create(u(1), 2.5f), Delay::create(u(34)),
                                              engine::FadeOut::create(u(5)), RemoveSelf::create()})),
        ActOn::create(disc, Sequence::create({engine::Show::create(), engine::Call::create(engine::weakly(disc.get(), [turn](engine::Sprite& d) {
                                                  d.runAction(engine::RepeatForever::create(engine::RotateBy::create(turn, -120)));
                                              })),
                                              engine::ScaleBy::create(u(1), 3.3f), engine::ScaleBy::create(u(1), 2.5f),
                                              Delay::create(u(34)), engine::FadeOut::create(u(5)), RemoveSelf::create()})),
        played(stage, kBoom, {650, 244}, {0.5f, 0.5f}, {4, 4}, 300, u(1), u(2), 1, nullptr),
        played(stage, kSmoke, {590, 344}, {0.5f, 0.5f}, {6, 6}, 200, u(1), u(3), 1, engine::FadeOut::create(u(5))),
        played(stage, kBall, {170, 244}, {0.5f, 0.5f}, {5, 5}, 500, u(1.5f), u(5), 5, engine::FadeOut::create(u(3)))};
    for (const Beam& b : kBeams) {
        auto beam = engine::Sprite::create();
        beam->setPosition(b.at);
        // The right end is pinned to the beam's position, so the stretch grows the beam away from
        // that point and the rotation turns it about the same point.
        beam->setAnchorPoint({1, 0.5f});
        beam->setScale(0.5f, 2);
        beam->setRotation(b.rotation);
        stage->addChild(beam, 400);
        // After 3u the frames play four times while x stretches over 5u and y keeps its scale of
        // 2. The fade waits for the longer of the two.
        later.push_back(ActOn::create(
            beam, Sequence::create({Delay::create(u(3)),
                                    Spawn::create({engine::Repeat::create(display::newAnimation(kBeam, u(1)), 4),
                                                   engine::ScaleBy::create(u(5), b.stretch, 1)}),
                                    engine::FadeOut::create(u(3)), RemoveSelf::create()})));
    }
    // The wisps end transparent on the stage, which goes with the cast.
    for (const auto& [at, delay] : kWisps) {
        auto wisp = engine::Sprite::create(kWisp);
        wisp->setPosition(at);
        wisp->setScale(1.5f);
        wisp->setVisible(false);
        // Transparent as well as invisible, so that Show does not make the picture pop up before
        // FadeTo raises it.
        wisp->setOpacity(0);
        stage->addChild(wisp, 1001);
        // The fades and the hold add up to 5 + 10 + 5 = 20u, the length of the rise, so a wisp
        // vanishes just as it stops. The last one ends at 10 + 17 + 20 = 47u.
        later.push_back(ActOn::create(
            wisp, Sequence::create({Delay::create(u(delay)), engine::Show::create(),
                                    Spawn::create({engine::MoveBy::create(u(20), {0, 300}),
                                                   Sequence::create({engine::FadeTo::create(u(5), 255), Delay::create(u(10)),
                                                                     engine::FadeOut::create(u(5))})})})));
    }
    group.push_back(CastFrame::after(u(10), Spawn::create(std::move(later))));

    Spawn::Parts hits;
    for (const Combatant& target : targets)
        if (target)
            hits.push_back(ActOn::create(target, injuredAction(*target)));
    // An empty list, or one with nothing but null targets, leaves the hit part out.
    if (!hits.empty())
        group.push_back(CastFrame::after(u(6), Spawn::create(std::move(hits))));
    // The stage goes last, because the parts in the group act on its children and the wisps stay
    // on it until then.
    return Sequence::create({scaleUp, doSpriteMoveAction(*actor, point), Spawn::create(std::move(group)),
                             doSpriteEndMoveAction(*actor, origin), CastFrame::closing(*this, *actor, scaleUp),
                             CastFrame::removal({stage})});
}
