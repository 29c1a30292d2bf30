/*
 * Builds a cast in which the actor swells, moves to a dash point, plays its begin effect and
 * sound, releases one of eight attacks, then returns home and shrinks back. The row picks the
 * attack, and its method returns a Script: actions that all start together, and the delay of the
 * common hits. Chains and the single arrow time their own hits, so the common ones are left out
 * for them. Sprites join the layer while the action is built, so those that come late are mostly
 * hidden until their turn.
 */
#include "app/skills/families/DashSkill.h"

#include "app/battle/EFAction.h"
#include "app/battle/FightEventLog.h"
#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "app/skills/HitBeat.h"
#include "app/skills/ShotFlight.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplaySound.h"

#include <algorithm>

using engine::ActOn;
using engine::Call;
using engine::Delay;
using engine::RemoveSelf;
using engine::Sequence;
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kTourmalineFrame = 1.0f / 18;
const char* const kArrowAtlas = "animation/skill_arrow_ani.plist";
const char* const kPurpleBoom = "animation/common/purple_boom.plist";
const char* const kBeam = "animation/skil_jg_ani.plist";
const char* const kSummon = "animation/skill_feijian1_ani.plist";
const char* const kBlade = "animation/onyx/onyx.png";
const char* const kSword = "animation/skill_feijian2_ani.plist";
const char* const kChainStart = "animation/tourmaline/skill_tourmaline_start.plist";
const char* const kWheel = "animation/tourmaline/skill_tourmaline_wheel.png";
const char* const kChain = "animation/tourmaline/skill_tourmaline_move.plist";
const char* const kBull = "animation/bullchargeniu.png";
const char* const kDust = "animation/skill_bullcharge3_ani.plist";
const char* const kHorn = "animation/skill_bullcharge2_ani.plist";
const char* const kGroundBurst = "animation/skill_bullcharge1_ani.plist";

// Keeps only the pointer, so the path has to outlive the action, as a string literal does.
ActionPtr sound(const char* path)
{
    return Call::create([path] { FightEventLog::playSound(path); });
}

// Waits, then runs the action (no wait when it is not positive).
ActionPtr after(float wait, ActionPtr action)
{
    if (wait <= 0)
        return action;
    return Sequence::create({Delay::create(wait), std::move(action)});
}

// The sprite has to be in the layer or on a parent already; it removes itself when the animation
// ends, so an endless animation would leave it there.
ActionPtr playAndGo(const std::shared_ptr<engine::Node>& sprite, ActionPtr animation)
{
    return ActOn::create(sprite, Sequence::create({std::move(animation), RemoveSelf::create()}));
}

// A thrown blade or sword: from the dash point by (+375, 0) for an actor on the
// left; for one on the right from (dash x - 200, dash y), flipped, by (-625, 0).
struct Throw {
    engine::Vec2 dash;
    bool right;
    float duration;
};
ActionPtr throwMove(engine::Sprite& sprite, const Throw& t)
{
    // With the dash point at x 300 a left actor's throw runs from 300 to 675; at x 600 a right
    // actor's runs from 400 to -225.
    sprite.setPosition(t.right ? engine::Vec2{t.dash.x - 200, t.dash.y} : t.dash);
    sprite.setFlippedX(t.right);
    return engine::MoveBy::create(t.duration, {t.right ? -625.0f : 375.0f, 0});
}

// An arrow at dash x - 900 (actor on the right, flipped) or dash x - 200 (on the left).
std::shared_ptr<engine::Sprite> arrowSprite(engine::Vec2 dash, bool right, float dy)
{
    auto sprite = engine::Sprite::create();
    // The anchor is the left edge's middle on both sides, so the picture extends to the right of
    // its x. For a dash x of 800 that x is -100 for a right actor and 600 for a left one.
    sprite->setAnchorPoint({0, 0.5f});
    sprite->setScale(2);
    sprite->setVisible(false);
    sprite->setFlippedX(right);
    sprite->setPosition({dash.x - (right ? 900.0f : 200.0f), dash.y + dy});
    return sprite;
}

}  // namespace

// Where the cast plays: the dash point, the actor's home and side.
struct DashSkill::Stage {
    HeroShadowView& actor;
    engine::Vec2 dash;
    engine::Vec2 home;
    bool right;
    const Combatant* first;
};

// The closing steps undo the opening ones in reverse order: home is noted before any movement is
// built, and the swell is reversed at the end.
ActionPtr DashSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    const Row& r = row();
    const Combatant* first = firstTarget(targets);
    const engine::Vec2 home = actor->getPosition();
    const bool right = actor->isRight();
    engine::Vec2 dash = doSpriteMoveAniPos(*actor, targets);
    // The chains are cast 400 px from the first target, on the actor's side: for a target at x 200
    // a right actor stands at 600. The y centres the actor's height in the layer. Without a first
    // target the usual dash point stays.
    if (r.cast == Cast::Chains && first)
        dash = {(*first)->getPositionX() + (right ? 400.0f : -400.0f),
                getContentSize().height / 2 - actor->getContentSize().height / 2};
    const Stage at{*actor, dash, home, right, first};

    auto scale = getBeginAction(*actor).first;
    auto back = std::static_pointer_cast<engine::FiniteTimeAction>(scale->reverse());
    Sequence::Parts parts{scale, doSpriteMoveAction(*actor, dash)};
    switch (r.begin) {
    case Begin::Flourish: parts.push_back(getBeginEffectAction(*actor)); break;
    case Begin::Burst: parts.push_back(getCustom1BeginEffectAction(*actor, false)); break;
    case Begin::Smoke: parts.push_back(getCustom3BeginEffectAction(*actor)); break;
    case Begin::None: break;
    }
    if (r.openingSound)
        parts.push_back(sound(r.openingSound));

    Script script;
    switch (r.cast) {
    case Cast::Arrows: script = arrows(at); break;
    case Cast::Beam: script = beam(at, false); break;
    case Cast::BlackBeam: script = beam(at, true); break;
    case Cast::Blades: script = thrown(at, false); break;
    case Cast::Swords: script = thrown(at, true); break;
    case Cast::Chains: script = chains(at, targets); break;
    case Cast::Arrow: script = arrow(at, targets); break;
    case Cast::Bull: script = bull(at); break;
    }
    // Every target that is not null gets the row's hit reaction, all at once after the script's
    // delay. Chains and Arrow schedule theirs inside the script and would otherwise hit twice.
    if (r.cast != Cast::Chains && r.cast != Cast::Arrow) {
        Spawn::Parts hits;
        for (const Combatant& target : targets)
            if (target)
                hits.push_back(ActOn::create(target, injuredAction(*target)));
        script.parts.push_back(after(script.hitDelay, Spawn::create(std::move(hits))));
    }
    // The group ends with its longest part, so the actor goes home only after the last sprite and
    // the last hit reaction have finished.
    parts.push_back(Spawn::create(std::move(script.parts)));
    parts.push_back(doSpriteEndMoveAction(*actor, home));
    parts.push_back(doEfAction(*actor, back));
    return Sequence::create(std::move(parts));
}

// Each case has to list the pictures its cast method loads; the chains also need the purple boom,
// which injuredAction uses for them alone.
std::vector<std::string> DashSkill::assets() const
{
    switch (row().cast) {
    case Cast::Arrows:
    case Cast::Arrow: return {kArrowAtlas};
    case Cast::Beam:
    case Cast::BlackBeam: return {kBeam};
    case Cast::Blades: return {kBlade};
    case Cast::Swords: return {kSummon, kSword};
    case Cast::Chains: return {kChainStart, kWheel, kChain, kPurpleBoom};
    case Cast::Bull: return {kBull, kDust, kHorn, kGroundBurst};
    }
    return {};
}

// Translates the row into the options of HitBeat, which runs the reaction. The single arrow does
// not come through here, so the row's beat settings have no effect on its hits.
ActionPtr DashSkill::injuredAction(HeroShadowView& target)
{
    const Row& r = row();
    HitBeat::Options options;
    options.beats = r.beats;
    // The row decides whether the flash delay follows the fight speed or stays in plain seconds;
    // the wait between beats is converted in either case.
    options.flashDelay = r.flashInFightTime ? Time(r.flashDelay) : r.flashDelay;
    options.wait = Time(r.beatWait);
    options.sound = r.beatSound;
    if (r.cast == Cast::Chains) {
        options.flashAtlas = kPurpleBoom;
        options.flashScale = 2.5f;
    }
    return HitBeat::run(*this, target, options);
}

DashSkill::Script DashSkill::arrows(const Stage& at)
{
    constexpr float kDy[]{0, -30, 30, -20, 40};
    // The common hits start at T(0.1), while most of the arrows are still to come.
    Script script{{}, Time(0.1f)};
    for (int i = 0; i < 5; ++i) {
        auto sprite = arrowSprite(at.dash, at.right, kDy[i]);
        addChild(sprite, 0);
        // The five arrows start at T(0), T(0.3), T(0.6), T(0.9) and T(1.2), each with its sound
        // T(0.15) later.
        const float start = Time(1.5f * 0.2f * static_cast<float>(i));
        auto frames = display::newAnimation(kArrowAtlas, Time(0.05f));
        script.parts.push_back(after(start, playAndGo(sprite, Sequence::create({engine::Show::create(), frames}))));
        script.parts.push_back(after(start + Time(0.15f), sound(display::SOUND_PATH_HXCZ)));
    }
    return script;
}

DashSkill::Script DashSkill::beam(const Stage& at, bool black)
{
    // The beam's side follows the first target, not the actor.
    const bool toRight = at.first && (*at.first)->getPositionX() > getContentSize().width / 2;
    auto sprite = engine::Sprite::create();
    sprite->setPosition({at.dash.x + (toRight ? 300.0f : -300.0f), at.dash.y});
    sprite->setFlippedX(!toRight);
    if (black)
        sprite->setColor({0, 0, 0});
    addChild(sprite, 0);
    // Two runs at a plain 0.1 a frame, not converted by Time; the hit delay of 0 starts the
    // reactions together with the beam.
    return {{playAndGo(sprite, engine::Repeat::create(display::newAnimation(kBeam, 0.1f), 2))}, 0};
}

DashSkill::Script DashSkill::thrown(const Stage& at, bool swords)
{
    Script script;
    Sequence::Parts order;
    float lead = 0;                                // the swords wait for the summoning flash
    if (swords) {
        auto flash = engine::Sprite::create();
        flash->setAnchorPoint({0.386f, 0.5f});
        flash->setScale(2);
        flash->setPosition({at.dash.x, at.dash.y + 100});
        addChild(flash, 0);
        auto frames = display::newAnimation(kSummon, Time(0.05f));
        // Already in fight time, as the frame delay was converted, so it is added below without
        // another conversion.
        lead = frames->getDuration();
        script.parts.push_back(playAndGo(flash, frames));
    }
    for (int i = 0; i < 3; ++i) {
        auto sprite = swords ? engine::Sprite::create() : engine::Sprite::create(kBlade);
        sprite->setAnchorPoint({0.386f, 0.3375f});
        sprite->setScale(2.2f);
        sprite->setVisible(false);
        addChild(sprite, 0);
        ActionPtr flight;
        if (swords) {
            auto frames = display::newAnimation(kSword, Time(0.05f));
            // The flight lasts as long as the sword's animation, so both end together and the
            // sword is removed at the end of its path.
            flight = Spawn::create({throwMove(*sprite, {at.dash, at.right, frames->getDuration()}), frames});
        } else {
            // As long as the gap between two throws, so one blade is removed about when the next
            // appears.
            flight = throwMove(*sprite, {at.dash, at.right, Time(0.25f)});
        }
        // After the lead the three throws start at T(0), T(0.25) and T(0.5), each with its sound.
        script.parts.push_back(
            after(lead + Time(0.25f * static_cast<float>(i)),
                  Spawn::create({sound(display::SOUND_PATH_SHENGJIAN),
                                 playAndGo(sprite, Sequence::create({engine::Show::create(), flight}))})));
    }
    // The swords' hits come at T(0.55) whatever the flash's length; the blades' at T(0.1).
    script.hitDelay = Time(swords ? 0.55f : 0.1f);
    return script;
}

DashSkill::Script DashSkill::chains(const Stage& at, const Targets& targets)
{
    const float f = Time(kTourmalineFrame);
    // Null targets are dropped first, so the index below counts real targets and leaves no gaps in
    // the timing.
    std::vector<Combatant> aimed;
    for (const Combatant& target : targets)
        if (target)
            aimed.push_back(target);
    Script script;
    auto start = engine::Sprite::create();
    start->setPosition(at.dash);
    start->setScale(2);
    addChild(start, 0);
    script.parts.push_back(playAndGo(start, display::newAnimation(kChainStart, f)));

    // The wheel turns the same total at every speed: 120 degrees a second of its length at speed 1.
    const float turn = f * static_cast<float>((std::max<std::size_t>(aimed.size(), 1) - 1) * 4 + 14);
    auto wheel = engine::Sprite::create(kWheel);
    wheel->setPosition(at.dash);
    wheel->setScale(2);
    wheel->setFlippedX(at.right);
    wheel->setVisible(false);
    addChild(wheel, 0);
    script.parts.push_back(after(
        8 * f, playAndGo(wheel, Sequence::create({engine::Show::create(),
                                                  engine::RotateBy::create(turn, 120 * turn / Time(1))}))));

    for (std::size_t i = 0; i < aimed.size(); ++i) {
        const Combatant& target = aimed[i];
        const engine::Vec2 to = target->getPosition();
        auto chain = engine::Sprite::create();
        chain->setPosition(at.dash);
        chain->setScale(2.2f);
        // The flip does not move the anchor, so it is mirrored by hand: 35 of 250 from the left
        // becomes 250 - 35 = 215. The chain turns about this point, which sits on the dash point.
        chain->setAnchorPoint({(at.right ? 215.0f : 35.0f) / 250, 0.5f});
        chain->setFlippedX(at.right);
        chain->setRotation(-ShotFlight::slope(at.dash, to) * 180 / kPi);   // points from the dash point to the target
        chain->setVisible(false);
        addChild(chain, 0);
        // Chains start at frames 8, 12, 16 and so on, and each target's hit follows 8 frames after
        // its chain, at 16, 20, 24; reactions may overlap.
        const float begin = f * static_cast<float>(8 + 4 * i);
        script.parts.push_back(
            after(begin, Spawn::create({sound(display::SOUND_PATH_SHENGJIAN),
                                        playAndGo(chain, Sequence::create({engine::Show::create(),
                                                                           display::newAnimation(kChain, f)}))})));
        script.parts.push_back(after(begin + 8 * f, ActOn::create(target, injuredAction(*target))));
    }
    return script;
}

DashSkill::Script DashSkill::arrow(const Stage& at, const Targets& targets)
{
    auto sprite = arrowSprite(at.dash, at.right, 0);
    addChild(sprite, 0);
    auto frames = display::newAnimation(kArrowAtlas, Time(0.05f));
    // Made signed before the subtraction, so a short animation gives a negative number, raised to
    // 0 below, and not a huge one. With 10 frames the hits come after 4.
    const int left = static_cast<int>(frames->getFrameCount()) - 6;
    // With 6 frames left every target's own hit starts; nothing waits for it.
    std::vector<std::weak_ptr<HeroShadowView>> hit(targets.begin(), targets.end());
    // The call may outlast the layer or a target, so it holds both weakly: without the layer
    // nothing is hit, and a missing target is passed over.
    const std::weak_ptr<engine::Node> weakLayer = skillNode;
    ActionPtr hits = Call::create([hit, weakLayer] {
        const auto layer = weakLayer.lock();
        if (!layer)
            return;
        for (const auto& weak : hit)
            if (const auto target = weak.lock()) {
                EFAction::injuredAnimation(*target, *layer);
                FightEventLog::playSound(display::SOUND_PATH_SHOUJI);
            }
    });
    // The script's own hit delay stays 0 and is not read, as the common hits are left out for this
    // cast.
    return {{playAndGo(sprite, Sequence::create({engine::Show::create(), frames})),
             after(Time(0.13f), sound(display::SOUND_PATH_HXCZ)),
             after(static_cast<float>(std::max(left, 0)) * Time(0.05f), hits)},
            0};
}

DashSkill::Script DashSkill::bull(const Stage& at)
{
    const float u = Time(0.035f);
    // The bull runs 40 px above the first target's y, or above the dash point's when there is no
    // target.
    const float y = at.first ? (*at.first)->getPositionY() + 40 : at.dash.y + 40;
    auto bull = engine::Sprite::create(kBull);
    bull->setScale(2);
    bull->setVisible(false);
    bull->setFlippedX(at.right);
    bull->setPosition({at.home.x, y});
    addChild(bull, 100);
    const engine::Size image = bull->getContentSize();
    // The content size leaves out the scale of 2, so half the drawn width equals the image's full
    // width: a picture 300 wide needs 300 px past the edge to be out of sight.
    const float halfWidth = image.width * 2 / 2;
    const float width = display::screenSize().width;
    // The targets react from 4u, while the bull is still running.
    Script script{{}, 4 * u};
    // The run starts at the actor's home, not at the dash point, and takes 12u to leave the screen
    // on the opposite side.
    script.parts.push_back(ActOn::create(
        bull, Sequence::create({engine::Show::create(),
                                engine::MoveTo::create(12 * u, {at.right ? -halfWidth : width + halfWidth, y}),
                                RemoveSelf::create()})));
    auto dust = engine::Sprite::create();
    dust->setPosition({at.home.x, y});
    addChild(dust, 0);
    script.parts.push_back(playAndGo(dust, display::newAnimation(kDust, 0.1f)));
    auto horn = engine::Sprite::create();
    // A child of the bull, so it is placed in the bull's own coordinates and moves and scales with
    // it.
    horn->setPosition({at.right ? 400.0f : 0.0f, image.height / 2});
    bull->addChild(horn);
    script.parts.push_back(after(2 * u, playAndGo(horn, display::newAnimation(kHorn, 0.1f))));
    // Mirrors the bursts about x 375: they lie at 375, 525 and 655 for a left actor, and at 375,
    // 225 and 95 for a right one. Their waits of 5u, 8u and 10u follow the bull's direction and
    // fall within its 12u run.
    const float side = at.right ? -1.0f : 1.0f;
    const struct {
        float dx, dy, wait;
    } bursts[]{{0, -50, 5 * u}, {150, 40, 8 * u}, {280, -50, 10 * u}};
    for (const auto& b : bursts) {
        auto burst = engine::Sprite::create();
        burst->setPosition({375 + side * b.dx, y + b.dy});
        addChild(burst, 0);
        script.parts.push_back(
            after(b.wait, playAndGo(burst, display::newAnimation(kGroundBurst, Time(0.1f)))));
    }
    return script;
}
