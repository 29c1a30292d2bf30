/*
 * Builds a projectile attack as one tree of actions that the skill plays afterwards.
 * attackActions() lays out the order: the actor's scaling, the start-up, all flights together,
 * then the actor's own effects with the scaling reversed. For each target missile() turns the
 * row's path into start, end and heading, derives the flight time from them, and times the hit
 * from that. Sprites are created and attached during building, so positions are those of that
 * moment, not of the moment of play. The one value passed through the object is m_startDelay,
 * which getBeginEffectAction() must write before attackActions() reads it.
 */
#include "app/skills/families/ProjectileSkill.h"

#include "app/battle/EFAction.h"
#include "app/battle/FightEventLog.h"
#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "app/skills/HitBeat.h"
#include "app/skills/ShotFlight.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/sprites/Sprite.h"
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

constexpr const char* kMistStart = "animation/skill_ghost_mist_start_ani.plist";
constexpr const char* kSwirl = "animation/skill_whirl_wind_hurt_ani.plist";
constexpr const char* kScorch = "animation/skill_fireball_hurt_ani1.png";
constexpr const char* kBlast = "animation/skill_fireball_hurt_ani2.plist";

constexpr float kPi = 3.14f;                   // the headings' own value of pi
// An actor right of this x sends a LowerEdges missile left; one exactly on it sends it right.
constexpr float kMiddle = 375;
constexpr float kBeyond = 50;                  // a whirlwind runs on past its target
constexpr float kMistRise = 25;
constexpr float kMistShort = 100;

// The call keeps only the pointer, so the text must outlive the action.
ActionPtr sound(const char* path)
{
    return Call::create([path] { FightEventLog::playSound(path); });
}

// The cast is unchecked: it holds only for actions whose reverse() is itself a FiniteTimeAction.
ActionPtr reversed(const ActionPtr& action)
{
    return std::static_pointer_cast<engine::FiniteTimeAction>(action->reverse());
}

float seconds(float value, bool inFightTime)
{
    return inFightTime ? Time(value) : value;
}

// A pause, or nothing when it is not positive.
void pauseFor(Sequence::Parts& parts, float wait)
{
    if (wait > 0)
        parts.push_back(Delay::create(wait));
}

// The content size is unscaled, hence the factor: a card at y 300, 160 high and scaled by 0.5,
// gives 300 - 160 * 0.5 / 2 = 260.
engine::Vec2 lowerEdge(const HeroShadowView& view)
{
    const engine::Vec2 at = view.getPosition();
    return {at.x, at.y - view.getContentSize().height * view.getScaleY() / 2};
}

// A sprite under the target's card, or over every standing card, on the target's parent (the field).
std::shared_ptr<engine::Sprite> onField(HeroShadowView& target, std::shared_ptr<engine::Sprite> sprite, float dy,
                                        float scale, int z)
{
    const engine::Vec2 at = target.getPosition();
    sprite->setPosition({at.x, at.y + dy});
    sprite->setAnchorPoint({0.5f, 3.0f / 11});
    sprite->setScale(scale);
    // Without a parent the sprite stays unattached but is still returned, so callers can build
    // their actions on it either way.
    if (auto* field = target.getParent())
        field->addChild(sprite, z);
    return sprite;
}

}  // namespace

std::vector<std::string> ProjectileSkill::assets() const
{
    const Row& r = row();
    std::vector<std::string> all{r.atlas};
    // The extra files follow the path and the reaction separately, so a new row needs no change
    // here unless it brings a new effect. Standard adds nothing.
    if (r.path == Path::ShortOfTarget)
        all.emplace_back(kMistStart);
    if (r.reaction == Reaction::Fireball)
        all.insert(all.end(), {kScorch, kBlast});
    else if (r.reaction == Reaction::Whirlwind)
        all.emplace_back(kSwirl);
    return all;
}

ProjectileSkill::Heading ProjectileSkill::heading(engine::Vec2 from, engine::Vec2 to)
{
    // The angle is taken from absolute distances, so it lies between 0 and about 90, and the signs
    // are set afterwards. From (100, 100) to (200, 200) it is about 45, negated because the target
    // is not lower: -45, unmirrored. To (0, 200) the leftward case gives -45, the second negation
    // +45, mirrored.
    const float dx = std::fabs(to.x - from.x);
    const float dy = std::fabs(to.y - from.y);
    if (dx == 0 && dy == 0)
        return {0, false};
    const float degrees = std::atan2(dy, dx) * 180 / kPi;
    Heading result{from.x < to.x ? degrees : -degrees, !(from.x < to.x)};
    if (from.y <= to.y)
        result.rotation = -result.rotation;
    return result;
}

float ProjectileSkill::hitWait(float flight, float lead)
{
    // A flight of 1.0 with a lead of 0.3 waits 0.7; a flight of 0.2 would give -0.1 and waits 0
    // instead.
    return flight > lead ? flight - lead : 0;
}

engine::Vec2 ProjectileSkill::waveEnd(engine::Vec2 from, engine::Vec2 to)
{
    // The points are used as given. missile() lifts both ends by kMistRise before planning, so a
    // caller wanting the same stop must pass lifted points.
    return ShotFlight::plan({from, to, from, kMistShort}).stop;
}

ActionPtr ProjectileSkill::getBeginEffectAction(engine::Node& actor)
{
    const Row& r = row();
    // These rows leave m_startDelay untouched, and attackActions() does not read it for them.
    if (r.path != Path::ShortOfTarget)
        return SkillModel::getBeginEffectAction(actor);
    const float f = Time(0.08f);
    auto cloud = engine::Sprite::create();
    cloud->setAnchorPoint({205.0f / 372, 50.0f / 151});
    cloud->setScale(2);
    cloud->setPosition(actor.getPosition());
    if (r.tint)
        cloud->setColor(*r.tint);
    addChild(cloud, MAX_POS_Z);
    // With twelve frames the delay comes to seven frame times; with five or fewer it is held at 0,
    // so the waves leave at once.
    auto frames = display::newAnimation(kMistStart, f);
    // The waves leave five frames before the start-up ends.
    m_startDelay = std::max(0.0f, frames->getDuration() - 5 * f);
    auto shrink = engine::ScaleBy::create(Time(0.1f), 0.95f);
    // The shrink and its reversal run on the actor, while ActOn plays the frames on the cloud,
    // which then removes itself.
    return Spawn::create({Sequence::create({shrink, Delay::create(Time(0.1f)), reversed(shrink)}),
                          ActOn::create(cloud, Sequence::create({frames, RemoveSelf::create()}))});
}

ActionPtr ProjectileSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    const Row& r = row();
    auto scale = getBeginAction(*actor).first;
    auto back = reversed(scale);
    ActionPtr startUp = getBeginEffectAction(*actor);   // sets the ghost mist's start delay first
    Spawn::Parts missiles;
    for (const Combatant& target : targets)
        if (target)
            missiles.push_back(missile(*actor, target));
    ActionPtr flights = Sequence::create({sound(display::SOUND_PATH_HXCZ), Spawn::create(std::move(missiles))});
    Sequence::Parts parts{scale};
    // The mist waves overlap the end of their start-up, so both run side by side with the delay in
    // front of the flights. The other paths wait for the start-up to finish.
    if (r.path == Path::ShortOfTarget) {
        parts.push_back(Spawn::create({startUp, Sequence::create({Delay::create(m_startDelay), flights})}));
    } else {
        parts.push_back(startUp);
        parts.push_back(flights);
    }
    parts.push_back(doEfAction(*actor, back));
    if (r.lastPause > 0)
        parts.push_back(Delay::create(seconds(r.lastPause, r.pauseInFightTime)));
    return Sequence::create(std::move(parts));
}

ActionPtr ProjectileSkill::missile(HeroShadowView& actor, const Combatant& target)
{
    const Row& r = row();
    engine::Vec2 from = actor.getPosition(), to = target->getPosition();
    auto sprite = engine::Sprite::create();
    switch (r.path) {
    case Path::CentreToCentre: {
        const Heading turn = heading(from, to);
        sprite->setRotation(turn.rotation);
        sprite->setFlippedX(turn.mirrored);
        break;
    }
    case Path::LowerEdges: {
        // The direction comes from the actor's side of the field, not from the target. An actor at
        // x 150 aiming at a card at x 600 flies on to x 650.
        const bool leftward = from.x > kMiddle;
        from = lowerEdge(actor);
        to = lowerEdge(*target) + engine::Vec2{leftward ? -kBeyond : kBeyond, 0};
        sprite->setFlippedX(leftward);
        break;
    }
    case Path::ShortOfTarget: {
        from = from + engine::Vec2{0, kMistRise};
        // Start and aim are lifted alike, which keeps the wave's angle the same as between the two
        // cards.
        const engine::Vec2 aim = to + engine::Vec2{0, kMistRise};
        const ShotFlight::Plan wave = ShotFlight::plan({from, aim, from, kMistShort});
        sprite->setFlippedX(wave.mirrored);
        sprite->setRotation(wave.rotation);
        to = wave.stop;
        break;
    }
    }
    sprite->setAnchorPoint(r.anchor);
    sprite->setScale(r.scale);
    sprite->setPosition(from);
    // The sprite is already on the layer here, so it stays hidden until Show opens its flight.
    sprite->setVisible(false);
    if (r.tint)
        sprite->setColor(*r.tint);
    addChild(sprite, 0);

    const float frameDelay = seconds(r.frameDelay, r.frameInFightTime);
    // Planned again from the final ends with no shortfall, so the time covers the path really
    // flown, including the extra 50 px or without the last 100. MoveTo and the hit timing both
    // rest on it.
    const float flight = ShotFlight::plan({from, to, from, 0, r.speedTime}).time;
    ActionPtr flyAndGo = Sequence::create({engine::MoveTo::create(flight, to), RemoveSelf::create()});
    ActionPtr fly;
    // An endless loop cannot be a step of a finite sequence, so it runs on the sprite directly and
    // ends when the sprite is removed on landing. Frames played once run beside the move instead,
    // and landing removes the sprite even if some are left.
    if (r.looped) {
        sprite->runAction(engine::RepeatForever::create(display::newAnimation(r.atlas, frameDelay)));
        fly = Sequence::create({engine::Show::create(), flyAndGo});
    } else {
        fly = Sequence::create({engine::Show::create(), Spawn::create({display::newAnimation(r.atlas, frameDelay), flyAndGo})});
    }
    const float wait = hitWait(flight, seconds(r.lead, r.leadInFightTime));

    if (r.reaction == Reaction::Standard) {
        // The reaction runs on by itself: its effects are consumed when it starts.
        const std::weak_ptr<HeroShadowView> weakTarget = target;
        // Weak references let the target or the layer go before the hit; the reaction is then
        // skipped.
        const std::weak_ptr<engine::Node> weakLayer = skillNode;
        Sequence::Parts react, hitSound;
        pauseFor(react, wait);
        react.push_back(Call::create([weakTarget, weakLayer] {
            const auto t = weakTarget.lock();
            const auto layer = weakLayer.lock();
            if (t && layer)
                EFAction::injuredAnimation(*t, *layer);
        }));
        // The sound has its own timing, Time(0.1f) before arrival whatever the row's lead, and
        // plays at once when the flight is shorter than that.
        pauseFor(hitSound, flight - Time(0.1f));
        hitSound.push_back(sound(display::SOUND_PATH_SHOUJI2));
        return Spawn::create({ActOn::create(sprite, fly), Sequence::create(std::move(react)),
                              Sequence::create(std::move(hitSound))});
    }
    Sequence::Parts onTarget;
    pauseFor(onTarget, wait);
    // Built now but played on the target after the wait. Unlike the Standard call, it is part of
    // the tree, so the attack does not move on until the reaction has finished.
    onTarget.push_back(injuredAction(*target));
    return Spawn::create({ActOn::create(sprite, fly), ActOn::create(target, Sequence::create(std::move(onTarget)))});
}

ActionPtr ProjectileSkill::injuredAction(HeroShadowView& target)
{
    ActionPtr hitBeat = Sequence::create(
        {Delay::create(Time(row().reaction == Reaction::Fireball ? 0.16f : 0.15f)),
         Spawn::create({HitBeat::recoil(target), sound(display::SOUND_PATH_SHOUJI2)})});
    // Every reaction but Fireball would take the swirl; missile() handles Standard before it gets
    // here.
    if (row().reaction != Reaction::Fireball) {
        auto swirl = onField(target, engine::Sprite::create(), -30, 2, 100);
        auto swirlPart = ActOn::create(
            swirl, Sequence::create({display::newAnimation(kSwirl, Time(0.05f)),
                                     RemoveSelf::create()}));
        // The target's effects wait for both the swirl and the recoil, whichever ends later.
        return Sequence::create({Spawn::create({swirlPart, hitBeat}), efAction(target)});
    }
    // The scorch lies under every card; the blast stands over the standing ones.
    auto scorch = onField(target, engine::Sprite::create(kScorch), -40, 1.5f, -1000);
    // Created with its picture, the scorch would show during the missile's flight if it were not
    // hidden until its own Show.
    scorch->setVisible(false);
    auto blast = onField(target, engine::Sprite::create(), -30, 1.5f, 100);
    auto scorchPart = ActOn::create(scorch, Sequence::create({engine::Show::create(), engine::FadeOut::create(0.15f),
                                                              RemoveSelf::create()}));
    // The blast and the scorch run in plain seconds, while the hit beat beside them goes through
    // Time(), so their relative timing can shift.
    auto blastPart = ActOn::create(
        blast, Sequence::create({Delay::create(0.05f),
                                 display::newAnimation(kBlast, 0.05f),
                                 RemoveSelf::create()}));
    // Weak references, so that this last clean-up does not itself keep the sprites alive; one
    // already freed is passed over.
    const std::weak_ptr<engine::Node> weakScorch = scorch, weakBlast = blast;
    return Sequence::create({Spawn::create({scorchPart, blastPart, hitBeat}), efAction(target),
                             Call::create([weakScorch, weakBlast] {
                                 for (const auto& weak : {weakScorch, weakBlast})
                                     if (const auto node = weak.lock())
                                         node->removeFromParent();
                             })});
}
