/*
 * Turns a subclass's Row into one finished action tree: attackActions scales the actor up, plays
 * the opening the row picks, runs one series per target and ends with the scale reversed. For each
 * entry of a shot table, series pairs a flying sprite with injuredAction, so a hit starts when its
 * own flight has ended. Sprites join the skill while the tree is being built, not while it runs,
 * and positions, scales and facing are read at that time too. The tree should therefore be built
 * right before it is played.
 */
#include "app/skills/families/BarrageSkill.h"

#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "app/skills/ShotFlight.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/core/WeakBinding.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplaySound.h"

#include <array>
#include <span>

using engine::ActOn;
using engine::Call;
using engine::Delay;
using engine::RemoveSelf;
using engine::Sequence;
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

namespace {

constexpr float kMiddle = 375;                     // half the screen width
constexpr float kStarScaleX = 0.8f;
constexpr float kReachPerScale = 130;
const char* const kThornStar = "animation/thorn/gp.png";
const char* const kThornBurst = "animation/thorn/thorn_skill_gd.plist";
const char* const kThornWave = "animation/thorn/thorn_skill_xb.plist";
const char* const kFistFirst2 = "animation/amethyst/amethyst_atFirst2.plist";
const char* const kFistFirst1 = "animation/amethyst/amethyst_atFirst1.plist";
const char* const kFistSmoke = "animation/common/yanwu.plist";
const char* const kCharge = "animation/moonstone/moonstone_qishou.plist";
const char* const kBoom = "animation/amethyst/amethyst_boom.plist";

// One shot of a series: when it leaves, where it starts and aims, and where it hits.
struct Shot {
    float delay;
    float startDy;                                 // from the origin's y (speed-based shots)
    float aimDy;                                   // from the target's y
    float hitDx;                                   // toward the attacker
    float hitDy;
};
// The speed-based shots aim at their own line and hit beside it; the fixed-time ones hit where they aim.
constexpr std::array<Shot, 6> kStarShots{{{0, 0, 0, 0, 0},
                                          {0.15f, 30, 30, 60, 0},
                                          {0.3f, -30, -30, -10, 45},
                                          {0.45f, 0, 0, 0, 0},
                                          {0.65f, 30, 30, 60, 0},
                                          {0.8f, -30, -30, -10, 45}}};
// A needle flies from the origin's y straight to its hit point. In a leftward cast at a target at
// (200, 300), the second one has its hit at (275, 280).
constexpr std::array<Shot, 6> kNeedleShots{{{0, 0, 0, 0, 0},
                                            {0.15f, 0, -20, 75, -20},
                                            {0.3f, 0, 20, -10, 20},
                                            {0.45f, 0, 0, 0, 0},
                                            {0.65f, 0, -20, 75, -20},
                                            {0.8f, 0, 20, -10, 20}}};
// Negative x offsets lie beyond the target, away from the attacker.
constexpr std::array<Shot, 2> kMoonstoneShots{{{0, 0, 0, -60, -25}, {0.15f, 30, 30, -50, 0}}};
constexpr std::array<Shot, 3> kBalls{{{0, 0, 0, 0, 0}, {0.2f, 0, 0, 0, 0}, {0.35f, 0, 0, 0, 0}}};

std::span<const Shot> shotsOf(BarrageSkill::Shots shots)
{
    // The span points into tables that live as long as the program, so the caller may hold on to
    // it. Star leaves the switch and takes the final return.
    switch (shots) {
    case BarrageSkill::Shots::Needle: return kNeedleShots;
    case BarrageSkill::Shots::Moonstone: return kMoonstoneShots;
    case BarrageSkill::Shots::Balls: return kBalls;
    case BarrageSkill::Shots::Star: break;
    }
    return kStarShots;
}

// How each hit looks: its flash, the push away from the middle and the sound. A flash that
// waits removes itself after its animation; the others go once the recoil is over too.
struct HitStyle {
    const char* atlas;
    float scale;
    // Pixels the target is knocked sideways before it comes back.
    float push;
    const char* sound;
    bool waits;
    // Adds a second sprite at the hit point that plays kBoom once, turned with the shot.
    bool boom;
};
HitStyle styleOf(BarrageSkill::Hit hit)
{
    switch (hit) {
    case BarrageSkill::Hit::Sting:
        return {"animation/skill_needle_barrage_ani.plist", 2.5f, 20, display::SOUND_PATH_SHOUJI, false, false};
    case BarrageSkill::Hit::Fist:
        return {"animation/common/skill_ruby_injured.plist", 2, 30, display::SOUND_PATH_SHOUJI, true, false};
    case BarrageSkill::Hit::FistBoom:
        return {"animation/common/skill_ruby_injured.plist", 2, 30, display::SOUND_PATH_SHOUJI, true, true};
    case BarrageSkill::Hit::Purple:
        return {"animation/common/purple_boom.plist", 3, 30, display::MUSIC_EMERALD2, false, false};
    case BarrageSkill::Hit::Meteor: break;
    }
    return {"animation/skill_star_barrage_hurt_ani.plist", 1.5f, 30, display::SOUND_PATH_SHOUJI, false, false};
}

// Plays the atlas on the given sprite, whichever node runs the surrounding tree, then takes the
// sprite off its parent. It does not suit a sprite that has to outlast its animation.
ActionPtr playOnce(const std::shared_ptr<engine::Node>& sprite, const char* atlas, float delay)
{
    return ActOn::create(sprite, Sequence::create({display::newAnimation(atlas, delay), RemoveSelf::create()}));
}

}  // namespace

// The list mirrors what the openings and injuredAction load for the same row, so a new atlas there
// needs an entry here to keep it complete.
std::vector<std::string> BarrageSkill::assets() const
{
    const Row& r = row();
    std::vector<std::string> all{r.shot, styleOf(r.hit).atlas};
    if (styleOf(r.hit).boom)
        all.emplace_back(kBoom);
    if (r.begin == Begin::ThornCast)
        all.insert(all.end(), {kThornStar, kThornBurst, kThornWave});
    if (r.begin == Begin::FistCast)
        all.insert(all.end(), {kFistFirst2, kFistFirst1, kFistSmoke});
    if (r.begin == Begin::Charge)
        all.emplace_back(kCharge);
    // A backdrop whose three times are all 0 adds no file; times of 0, 0.5 and 0 do add it.
    if (r.backdrop.in + r.backdrop.hold + r.backdrop.out > 0)
        all.emplace_back(CastFrame::kBackdrop);
    return all;
}

ActionPtr BarrageSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    const Row& r = row();
    auto scale = getBeginAction(*actor).first;
    // The closing step gets the reverse of this same scale action, so a change to the opening
    // scale carries over to the end.
    auto back = std::static_pointer_cast<engine::FiniteTimeAction>(scale->reverse());
    // The dash point only changes where the shots start; this method adds no step of its own that
    // moves the actor there.
    const engine::Vec2 origin = r.fromDashPoint ? doSpriteMoveAniPos(*actor, targets) : actor->getPosition();
    switch (r.begin) {
    case Begin::FistCast: {
        // The backdrop runs beside the rest, so the step lasts at least as long as it does.
        ActionPtr dim = backdrop(*actor);
        ActionPtr cast = fistCast(*actor);
        ActionPtr shots = allSeries(*actor, targets, origin);
        return Spawn::create(
            {dim, Sequence::create({scale, cast, CastFrame::sound(r.theme), shots, doEfAction(*actor, back)})});
    }
    case Begin::Charge: {
        ActionPtr dim = backdrop(*actor);
        ActionPtr effect = getCustom3BeginEffectAction(*actor);
        ActionPtr glow = charge(*actor);
        ActionPtr shots = allSeries(*actor, targets, origin);
        // The shots wait for neither the glow nor the effect to finish: they start Time(0.48f)
        // into the group. The closing step then waits for the longest of backdrop, effect, glow
        // and shots.
        return Sequence::create(
            {scale, Spawn::create({dim, Spawn::create({effect, glow, CastFrame::after(Time(0.48f), shots)})}),
             doEfAction(*actor, back)});
    }
    case Begin::Flourish:
    case Begin::Burst:
    case Begin::ThornCast:
    case Begin::Own: break;
    }
    // Flourish and Own both end up with getBeginEffectAction. The three openings handled here
    // share the sequence below, in which the theme sounds once the opening is over.
    ActionPtr begin = r.begin == Begin::ThornCast ? thornCast(*actor)
                      : r.begin == Begin::Burst   ? getCustom1BeginEffectAction(*actor, false)
                                                  : getBeginEffectAction(*actor);
    return Sequence::create({scale, begin, CastFrame::sound(r.theme), allSeries(*actor, targets, origin),
                             doEfAction(*actor, back)});
}

ActionPtr BarrageSkill::backdrop(HeroShadowView& actor)
{
    return CastFrame::dimBackdrop(actor, row().backdrop);
}

ActionPtr BarrageSkill::allSeries(HeroShadowView& actor, const Targets& targets, engine::Vec2 origin)
{
    // Without targets there is no series; the step still completes.
    Spawn::Parts all;
    // The series of all targets start together. A null entry is passed over, so a list of A, null,
    // B gives two series.
    for (const Combatant& target : targets)
        if (target)
            all.push_back(series(actor, target, origin));
    return Spawn::create(std::move(all));
}

ActionPtr BarrageSkill::series(HeroShadowView& actor, const Combatant& target, engine::Vec2 origin)
{
    const Row& r = row();
    const engine::Vec2 centre = target->getPosition();
    // Equal x counts as leftward, so toAttacker is never 0. With the origin at x 600 and the
    // target at x 150, a hitDx of 60 puts the hit at x 210; with the two swapped it lands at x
    // 540, again on the attacker's side.
    const bool leftward = !(origin.x < centre.x);
    const float toAttacker = leftward ? 1.0f : -1.0f;
    const bool speedBased = r.shots != Shots::Needle;
    const bool balls = r.shots == Shots::Balls;
    // The reach grows with the drawn size: a row scale of 1.5 gives 195, and a row without one
    // gives 130 * 0.8 = 104.
    const float reach = kReachPerScale * (r.scale > 0 ? r.scale : kStarScaleX);
    const std::span<const Shot> shots = shotsOf(r.shots);
    Spawn::Parts parts;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const Shot& shot = shots[i];
        ShotFlight::Plan plan{};
        engine::Vec2 from, hit;
        std::shared_ptr<engine::Sprite> sprite;
        hit = {centre.x + toAttacker * shot.hitDx, centre.y + shot.hitDy};
        if (speedBased) {
            from = {origin.x, origin.y + shot.startDy};
            const engine::Vec2 aim{centre.x, centre.y + shot.aimDy};
            // The plan takes the aim, not the hit, so the shot keeps its own line while the flash
            // appears beside it. The second star starts at the origin's y + 30 and aims at the
            // target's y + 30, yet hits at the target's own y, 60 px toward the attacker.
            plan = ShotFlight::plan({from, aim, from, reach, r.flight, 0, true});
            sprite = engine::Sprite::create(r.shot);
            // A row scale applies to both axes; without one only the width shrinks, to 0.8, and
            // the height stays as it is.
            if (r.scale > 0)
                sprite->setScale(r.scale);
            else
                sprite->setScaleX(kStarScaleX);
        } else {
            from = {origin.x - toAttacker * r.lead, origin.y};
            plan = ShotFlight::plan({from, hit, actor.getPosition(), 0, 0, 0.2f});
            sprite = engine::Sprite::create();
            sprite->runAction(engine::RepeatForever::create(display::newAnimation(r.shot, Time(0.05f))));
        }
        if (balls) {
            // A ball neither turns to its line nor mirrors; it spins from the moment it is built.
            plan.rotation = 0;
            sprite->runAction(engine::RepeatForever::create(engine::RotateBy::create(kBallSpin, 360)));
        } else {
            sprite->setFlippedX(leftward);
            sprite->setRotation(plan.rotation);
        }
        sprite->setPosition(from);
        // The sprite is already a child while it waits for its delay; left visible, the later
        // shots would stand at the start point from the beginning.
        sprite->setVisible(false);
        addChild(sprite, 0);
        // Only the needle delays pass through Time; those of the speed-based tables reach Delay
        // unchanged.
        const float delay = speedBased ? shot.delay : Time(shot.delay);
        // Flight and hit run in sequence, so each target recoils only after the shot's sprite is
        // gone. The last flag goes to the final table entry, which works because the tables are
        // sorted by delay: for stars it is the shot that leaves at 0.8. A new entry must keep that
        // order.
        parts.push_back(Sequence::create(
            {ActOn::create(sprite, Sequence::create({Delay::create(delay), engine::Show::create(),
                                                     engine::MoveTo::create(plan.time, plan.stop),
                                                     RemoveSelf::create()})),
             ActOn::create(target, injuredAction(*target, hit, i + 1 == shots.size(), actor.isRight(),
                                                 plan.rotation))}));
    }
    return Spawn::create(std::move(parts));
}

ActionPtr BarrageSkill::injuredAction(HeroShadowView& target, engine::Vec2 at, bool last, bool mirror, float rotation)
{
    const Row& r = row();
    const HitStyle style = styleOf(r.hit);
    const bool sting = r.hit == Hit::Sting;
    // The scale is read while building, and the recoil ends on this absolute value: a target at
    // scale 1 goes to 0.95 and back to 1. If its scale changes before the hit, the recoil still
    // brings it to the value read here.
    const float s = target.getScale();
    // A target at x 600 is pushed right and one at x 200 left; exactly 375 counts as left. The
    // second half of the recoil moves by the opposite amount, so the two cancel out.
    const float push = (target.getPositionX() > kMiddle ? 1.0f : -1.0f) * style.push;
    const float t = Time(0.06f);
    auto recoil = Sequence::create(
        {Spawn::create({engine::ScaleTo::create(t, 0.95f * s), engine::MoveBy::create(t, {push, 0})}),
         Spawn::create({engine::ScaleTo::create(t, s), engine::MoveBy::create(t, {-push, 0})})});
    auto flash = engine::Sprite::create();
    // The sting's anchor mirrors around 0.5 with the target's facing, 0.48 or 0.52. The other
    // flashes use 135/251, about 0.538, for both facings.
    flash->setAnchorPoint(sting ? engine::Vec2{target.isRight() ? 0.48f : 0.52f, 0.5f}
                                : engine::Vec2{135.0f / 251, 0.5f});
    flash->setScale(style.scale);
    flash->setPosition(at);
    addChild(flash, 0);
    Spawn::Parts together{CastFrame::sound(style.sound), recoil};
    Sequence::Parts parts;
    if (style.waits) {
        together.push_back(ActOn::create(flash, Sequence::create({Delay::create(Time(0.04f)),
                                                                  display::newAnimation(style.atlas, 0.04f),
                                                                  RemoveSelf::create()})));
    } else {
        together.push_back(ActOn::create(flash, display::newAnimation(style.atlas, 0.04f)));
    }
    if (style.boom) {
        auto boom = engine::Sprite::create();
        boom->setAnchorPoint({135.0f / 251, 0.5f});
        boom->setPosition(at);
        // A negative x scale mirrors the boom. The flag is the actor's facing as passed by series,
        // not the direction of the flight.
        boom->setScale(mirror ? -3.5f : 3.5f, 3.5f);
        boom->setRotation(rotation);
        addChild(boom, 0);
        together.push_back(playOnce(boom, kBoom, 0.04f));
    }
    parts.push_back(Spawn::create(std::move(together)));
    // A waiting flash has already taken itself off inside the group, so it gets no second removal.
    if (!style.waits)
        parts.push_back(ActOn::create(flash, RemoveSelf::create()));
    // The target's effects follow the recoil of the last shot only, so they play once per series
    // however many shots hit.
    if (last)
        parts.push_back(efAction(target));
    return Sequence::create(std::move(parts));
}

ActionPtr BarrageSkill::fistCast(HeroShadowView& actor)
{
    using Parent = CastFrame::Parent;
    const engine::Size size = actor.getContentSize();
    const float w = size.width / 2, h = size.height / 2;
    // The positions are in the actor's own space, measured from the middle of its content box: for
    // an actor of 100 by 120, h + 20 gives the point (50, 80).
    const CastFrame::EffectSprite rows[]{
        {kFistFirst2, Parent::Actor, {w, h + 20}, {17.0f / 35, 1}, 2, 0, 1, 0},
        {kFistFirst1, Parent::Actor, {w, h + 40}, {17.0f / 35, 0.5f}, 2, 0, 1, 0},
        {kFistSmoke, Parent::Actor, {w, h + 20}, {17.0f / 35, 0.5f}, 2, 0, 1, 0, 2},
    };
    const CastFrame::Parents parents = CastFrame::parentsOf(*this, actor);
    Spawn::Parts cast;
    // The three sprites start together, and the cast lasts as long as the longest of them.
    for (const auto& sprite : rows)
        cast.push_back(CastFrame::effectSprite(sprite, 0.1f, parents));
    return Spawn::create(std::move(cast));
}

// The glow is a child of the actor placed at the middle of its content box, (50, 60) for a size of
// 100 by 120.
ActionPtr BarrageSkill::charge(HeroShadowView& actor)
{
    const engine::Size size = actor.getContentSize();
    const CastFrame::EffectSprite glow{kCharge, CastFrame::Parent::Actor, {size.width / 2, size.height / 2},
                                       {0.5f, 0.5f}, 2, MAX_POS_Z + 1, 1, 0};
    return CastFrame::effectSprite(glow, 0.048f, CastFrame::parentsOf(*this, actor));
}

ActionPtr BarrageSkill::thornCast(HeroShadowView& actor)
{
    // The cast stands in a layer-sized container placed at (x, x): 31 px above the field in a fight.
    auto container = engine::Node::create<engine::Node>();
    container->setContentSize(getContentSize());
    container->setAnchorPoint({0.5f, 0.5f});
    // The layer is held weakly; if it is gone, x falls back to 0 and the container stands at the
    // origin.
    const auto layer = skillNode.lock();
    const float x = layer ? layer->getPositionX() : 0;
    container->setPosition({x, x});
    addChild(container, 0);
    // The actor's position is used unconverted inside the container, so the container's own offset
    // shifts all three sprites alike.
    const engine::Vec2 at = actor.getPosition();
    auto star = engine::Sprite::create(kThornStar);
    star->setPosition(at);
    star->setVisible(false);
    auto burst = engine::Sprite::create();
    burst->setPosition(at);
    burst->setScale(5);
    auto wave = engine::Sprite::create();
    wave->setPosition(at);
    wave->setScale(2.5f);
    for (const auto& sprite : {star, burst, wave})
        container->addChild(sprite);
    // The star is set to 0.3 in no time before it is shown, so its full size never flashes up. It
    // then grows to 2, and on to 3.5 while fading out.
    auto starPart = ActOn::create(
        star, Sequence::create({Delay::create(Time(0.3f)), engine::ScaleTo::create(0, 0.3f), engine::Show::create(),
                                Call::create(engine::weakly(star.get(), [](engine::Sprite& node) {
                                    // Started as a separate action, the turn runs beside the
                                    // growth instead of holding up the sequence. The weak binding
                                    // keeps an action that runs on the star from owning the star.
                                    node.runAction(engine::RotateBy::create(2, 360));
                                })),
                                engine::ScaleTo::create(Time(0.12f), 2),
                                Spawn::create({engine::ScaleTo::create(Time(0.54f), 3.5f),
                                               engine::FadeOut::create(Time(0.54f))}),
                                RemoveSelf::create()}));
    // The wave has no picture until its animation begins, so unlike the star it needs no hiding
    // during the delay.
    auto wavePart = ActOn::create(
        wave, Sequence::create({Delay::create(Time(0.24f)),
                                display::newAnimation(kThornWave, Time(0.06f)),
                                RemoveSelf::create()}));
    // The container goes last, after the longest of the three parts, because removing it earlier
    // would take sprites that are still playing with it.
    return Sequence::create({Spawn::create({playOnce(burst, kThornBurst, Time(0.048f)),
                                            starPart, wavePart}),
                             ActOn::create(container, RemoveSelf::create())});
}
