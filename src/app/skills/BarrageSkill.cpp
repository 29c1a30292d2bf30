/*
 * Builds the whole attack as one tree of actions before any of it runs. attackActions puts the
 * actor's cast first, then one series per target side by side, then the actor's closing effects.
 * series creates the six shot sprites of a target and chains each flight to a reaction from
 * injuredAction. The row chooses the cast, the shot table, the way of flight and the look of the
 * hit. Positions and scales are read while building, so later movement of the fighters does not
 * redirect a shot.
 */
#include "app/skills/BarrageSkill.h"

#include "app/battle/FightEventLog.h"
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
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplaySound.h"

#include <array>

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
// The reach shrinks with the picture: 130 * 0.8 = 104. Deriving it keeps the two in step when the
// scale changes.
constexpr float kStarReach = 130 * kStarScaleX;
const char* const kMeteorAtlas = "animation/skill_star_barrage_hurt_ani.plist";
const char* const kStingAtlas = "animation/skill_needle_barrage_ani.plist";
const char* const kThornStar = "animation/thorn/gp.png";
const char* const kThornBurst = "animation/thorn/thorn_skill_gd.plist";
const char* const kThornWave = "animation/thorn/thorn_skill_xb.plist";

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
// series ends these flights at the hit point, so hitDx and hitDy shape the path. With the target
// at (500, 300) and the attacker on its left, the second shot ends at (500 - 75, 300 - 20) = (425,
// 280).
constexpr std::array<Shot, 6> kNeedleShots{{{0, 0, 0, 0, 0},
                                            {0.15f, 0, -20, 75, -20},
                                            {0.3f, 0, 20, -10, 20},
                                            {0.45f, 0, 0, 0, 0},
                                            {0.65f, 0, -20, 75, -20},
                                            {0.8f, 0, 20, -10, 20}}};

// The action keeps the pointer and not a copy of the text, so the path must outlive it, as a
// string constant does.
ActionPtr sound(const char* path)
{
    return Call::create([path] { FightEventLog::playSound(path); });
}

// ActOn ties both the animation and the removal to the sprite, whichever node runs the surrounding
// sequence.
ActionPtr playOnce(const std::shared_ptr<engine::Node>& sprite, const char* atlas, float delay)
{
    return ActOn::create(sprite, Sequence::create({display::newAnimation(atlas, delay), RemoveSelf::create()}));
}

}  // namespace

std::vector<std::string> BarrageSkill::assets() const
{
    const Row& r = row();
    // The sting test here has to agree with the one in injuredAction, or the list would name a
    // different hit atlas from the one played.
    std::vector<std::string> all{r.shot, r.sting ? kStingAtlas : kMeteorAtlas};
    if (r.begin == Begin::ThornCast)
        all.insert(all.end(), {kThornStar, kThornBurst, kThornWave});
    return all;
}

ActionPtr BarrageSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    const Row& r = row();
    auto scale = getBeginAction(*actor).first;
    // The reverse of the opening scale is handed to doEfAction at the end, so the actor's change
    // of size is undone only after the shots.
    auto back = std::static_pointer_cast<engine::FiniteTimeAction>(scale->reverse());
    ActionPtr begin = r.begin == Begin::ThornCast ? thornCast(*actor)
                      : r.begin == Begin::Burst   ? getCustom1BeginEffectAction(*actor, false)
                                                  : getBeginEffectAction(*actor);
    Spawn::Parts all;
    // Empty target slots are skipped, because series reads the target's position straight away.
    for (const Combatant& target : targets)
        if (target)
            all.push_back(series(*actor, target));
    return Sequence::create(
        {scale, begin,
         sound(r.speedBased ? display::SOUND_PATH_STARBARRAGE : display::SOUND_PATH_NEEDLEBARRAGE),
         Spawn::create(std::move(all)), doEfAction(*actor, back)});
}

ActionPtr BarrageSkill::series(HeroShadowView& actor, const Combatant& target)
{
    const Row& r = row();
    const engine::Vec2 origin = actor.getPosition(), centre = target->getPosition();
    // Equal x counts as leftward. toAttacker is the sign of the way back to the attacker, so
    // adding it to the target's x moves a hit to the near side, and subtracting it from the origin
    // moves a start forward.
    const bool leftward = !(origin.x < centre.x);
    const float toAttacker = leftward ? 1.0f : -1.0f;
    const auto& shots = r.speedBased ? kStarShots : kNeedleShots;
    Spawn::Parts parts;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const Shot& shot = shots[i];
        ShotFlight::Plan plan{};
        engine::Vec2 from, hit;
        std::shared_ptr<engine::Sprite> sprite;
        if (r.speedBased) {
            // With the target at (500, 300) and the attacker on its left, the second shot aims at
            // y 330 but its hit shows at (500 - 60, 300) = (440, 300).
            from = {origin.x, origin.y + shot.startDy};
            const engine::Vec2 aim{centre.x, centre.y + shot.aimDy};
            plan = ShotFlight::plan({from, aim, from, kStarReach, 0.13f, 0, true});
            hit = {centre.x + toAttacker * shot.hitDx, centre.y + shot.hitDy};
            sprite = engine::Sprite::create(r.shot);
            sprite->setScaleX(kStarScaleX);
        } else {
            // An actor at x 200 facing a target on its right, with a lead of 40, starts the shot
            // at 200 + 40 = 240.
            from = {origin.x - toAttacker * r.lead, origin.y};
            hit = {centre.x + toAttacker * shot.hitDx, centre.y + shot.hitDy};
            plan = ShotFlight::plan({from, hit, origin, 0, 0, 0.2f});
            sprite = engine::Sprite::create();
            sprite->runAction(engine::RepeatForever::create(display::newAnimation(r.shot, Time(0.05f))));
        }
        sprite->setFlippedX(leftward);
        sprite->setPosition(from);
        sprite->setRotation(plan.rotation);
        // The sprites of a series are all added at once, so they stay hidden at the start point
        // until their own delay has passed.
        sprite->setVisible(false);
        addChild(sprite, 0);
        const float delay = r.speedBased ? shot.delay : Time(shot.delay);
        // The reaction follows the flight in sequence, so a hit waits for its own shot's delay and
        // travel time. The final table entry carries the target's effects by its position, so it
        // should also be the one that lands last.
        parts.push_back(Sequence::create(
            {ActOn::create(sprite, Sequence::create({Delay::create(delay), engine::Show::create(),
                                                     engine::MoveTo::create(plan.time, plan.stop),
                                                     RemoveSelf::create()})),
             ActOn::create(target, injuredAction(*target, hit, i + 1 == shots.size()))}));
    }
    return Spawn::create(std::move(parts));
}

// The recoil names no node of its own, so the returned action has to run on the target; series
// sees to that with ActOn.
ActionPtr BarrageSkill::injuredAction(HeroShadowView& target, engine::Vec2 at, bool last)
{
    const Row& r = row();
    // All six reactions are built before the first one plays, so this is the resting scale and not
    // one caught in mid-recoil. A target at 0.8 shrinks to 0.76 and returns to 0.8.
    const float s = target.getScale();
    // Targets right of the middle are pushed right, the others left, including one exactly on the
    // line. The second half of the recoil takes back the same distance, so six hits leave no
    // drift.
    const float push = (target.getPositionX() > kMiddle ? 1.0f : -1.0f) * (r.sting ? 20.0f : 30.0f);
    const float t = Time(0.06f);
    auto recoil = Sequence::create(
        {Spawn::create({engine::ScaleTo::create(t, 0.95f * s), engine::MoveBy::create(t, {push, 0})}),
         Spawn::create({engine::ScaleTo::create(t, s), engine::MoveBy::create(t, {-push, 0})})});
    auto flash = engine::Sprite::create();
    flash->setAnchorPoint(r.sting ? engine::Vec2{target.isRight() ? 0.48f : 0.52f, 0.5f}
                                  : engine::Vec2{135.0f / 251, 0.5f});
    flash->setScale(r.sting ? 2.5f : 1.5f);
    flash->setPosition(at);
    addChild(flash, 0);
    const char* atlas = r.sting ? kStingAtlas : kMeteorAtlas;
    // The flash is removed only when sound, recoil and animation have all ended, since a Spawn
    // lasts as long as its longest part.
    Sequence::Parts parts{Spawn::create({sound(display::SOUND_PATH_SHOUJI), recoil,
                                         ActOn::create(flash, display::newAnimation(atlas, 0.04f))}),
                          ActOn::create(flash, RemoveSelf::create())};
    if (last)
        parts.push_back(efAction(target));
    return Sequence::create(std::move(parts));
}

// Builds the three cast pieces in one container and returns the action that plays them together
// and then removes it.
ActionPtr BarrageSkill::thornCast(HeroShadowView& actor)
{
    // The cast stands in a layer-sized container placed at (x, x): 31 px above the field in a fight.
    auto container = engine::Node::create<engine::Node>();
    container->setContentSize(getContentSize());
    container->setAnchorPoint({0.5f, 0.5f});
    const auto layer = skillNode.lock();
    // Without a layer the container falls back to (0, 0).
    const float x = layer ? layer->getPositionX() : 0;
    container->setPosition({x, x});
    addChild(container, 0);
    const engine::Vec2 at = actor.getPosition();
    auto star = engine::Sprite::create(kThornStar);
    star->setPosition(at);
    // Only the star is hidden, as it has its picture from the start; the burst and the wave are
    // created without one and get theirs from their animations.
    star->setVisible(false);
    auto burst = engine::Sprite::create();
    burst->setPosition(at);
    burst->setScale(5);
    auto wave = engine::Sprite::create();
    wave->setPosition(at);
    wave->setScale(2.5f);
    for (const auto& sprite : {star, burst, wave})
        container->addChild(sprite);
    // The callback belongs to an action that acts on the star, so it holds the star weakly to
    // avoid a cycle of ownership.
    const std::weak_ptr<engine::Node> weakStar = star;
    auto starPart = ActOn::create(
        star, Sequence::create({Delay::create(Time(0.3f)), engine::ScaleTo::create(0, 0.3f), engine::Show::create(),
                                Call::create([weakStar] {
                                    // The turn is started as a separate action, so the growing and
                                    // fading go on beside it instead of waiting two seconds for it
                                    // to end.
                                    if (const auto node = weakStar.lock())
                                        node->runAction(engine::RotateBy::create(2, 360));
                                }),
                                engine::ScaleTo::create(Time(0.12f), 2),
                                Spawn::create({engine::ScaleTo::create(Time(0.54f), 3.5f),
                                               engine::FadeOut::create(Time(0.54f))}),
                                RemoveSelf::create()}));
    auto wavePart = ActOn::create(
        wave, Sequence::create({Delay::create(Time(0.24f)),
                                display::newAnimation(kThornWave, Time(0.06f)),
                                RemoveSelf::create()}));
    // The container goes last, after the longest of the three parts; removing it sooner would take
    // pieces still playing with it.
    return Sequence::create({Spawn::create({playOnce(burst, kThornBurst, Time(0.048f)),
                                            starPart, wavePart}),
                             ActOn::create(container, RemoveSelf::create())});
}
