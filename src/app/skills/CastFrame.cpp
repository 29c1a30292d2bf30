/*
 * Builds the actions of a screen-wide cast from small pieces and joins them by a CastRow. The
 * methods that return an action leave it to the caller to run; compose chains the scale-up,
 * opening, parallel main part, closing and removal into one sequence. Backdrops, flashes and
 * effect sprites join their parents while the action is being built, and a later step of that
 * action takes them away, so a built action has to be run. Times pass through Time where each
 * action is made, and after expects seconds already converted.
 */
#include "app/skills/CastFrame.h"

#include "app/battle/FightEventLog.h"
#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "app/skills/CastRow.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayScreen.h"

#include <cstdint>
#include <string>

using engine::ActOn;
using engine::Call;
using engine::Delay;
using engine::RemoveSelf;
using engine::Sequence;
using engine::Spawn;
using ActionPtr = CastFrame::ActionPtr;

namespace {
constexpr float kMiddle = 375;                     // half the screen width
constexpr std::uint8_t kDim = 210;
const char* const kHitFlash = "animation/herteffect_1.plist";
}  // namespace

std::shared_ptr<engine::Sprite> CastFrame::backdropSprite(HeroShadowView& actor, int z, Fill fill, const char* picture)
{
    auto dark = engine::Sprite::create(picture);
    const engine::Size screen = display::screenSize();
    const engine::Size size = dark->getContentSize();
    // An empty picture would divide by zero, so its axis keeps scale 1. Width uses the x factor on
    // both axes: a picture 375 wide on a screen 750 wide is drawn at 2 by 2.
    const float sx = size.width > 0 ? screen.width / size.width : 1;
    const float sy = size.height > 0 ? screen.height / size.height : 1;
    if (fill == Fill::Screen)
        dark->setScale(sx, sy);
    else
        dark->setScale(sx);
    dark->setOpacity(0);
    if (engine::Node* field = actor.getParent()) {
        dark->setPosition(field->convertToNodeSpace({screen.width / 2, screen.height / 2}));
        field->addChild(dark, z);
    }
    return dark;
}

ActionPtr CastFrame::dimBackdrop(HeroShadowView& actor, const Backdrop& row)
{
    std::shared_ptr<engine::Node> dark = backdropSprite(actor, row.z, row.fill);
    if (row.second) {
        // Both pictures in a holder at the screen's centre, which passes its opacity on.
        auto holder = engine::Node::create<engine::Node>();
        const engine::Size screen = display::screenSize();
        holder->setContentSize(screen);
        holder->setAnchorPoint({0.5f, 0.5f});
        holder->setPosition(dark->getPosition());
        holder->setCascadeOpacityEnabled(true);
        holder->setOpacity(0);
        // The picture leaves the field before it joins the holder, and the shared pointer in dark
        // keeps it alive in between. It then turns opaque, because the holder's opacity now does
        // the fading and a 0 left here would keep it invisible. Its position is now in the
        // holder's space.
        dark->removeFromParent();
        dark->setOpacity(255);
        dark->setPosition({screen.width / 2, screen.height / 2});
        holder->addChild(dark);
        auto stretched = engine::Sprite::create(row.second);
        const engine::Size size = stretched->getContentSize();
        stretched->setScale(size.width > 0 ? screen.width / size.width : 1,
                            size.height > 0 ? screen.height / size.height : 1);
        stretched->setPosition({screen.width / 2, screen.height / 2});
        holder->addChild(stretched);
        if (engine::Node* field = actor.getParent())
            field->addChild(holder, row.z);
        dark = holder;
    }
    // The counts use the backdrop's own unit, not the cast's: {5, 15, 5} at 0.068 gives 0.34 s in,
    // 1.02 s held and 0.34 s out. All four steps run on one node, the picture or the holder of
    // both.
    return ActOn::create(dark, Sequence::create({engine::FadeTo::create(Time(row.in * row.unit), kDim),
                                                 Delay::create(Time(row.hold * row.unit)),
                                                 engine::FadeTo::create(Time(row.out * row.unit), 0),
                                                 RemoveSelf::create()}));
}

std::shared_ptr<engine::Node> CastFrame::stage(SkillModel& skill, bool mirrored,
                                               const std::shared_ptr<engine::Node>& parent, int z)
{
    auto node = engine::Node::create<engine::Node>();
    node->setContentSize(skill.getContentSize());
    node->setAnchorPoint({0.5f, 0.5f});
    const auto layer = skill.skillNode.lock();
    const float x = layer ? layer->getPositionX() : 0;
    node->setPosition({x, x});
    if (mirrored)
        node->setScaleX(-1);
    if (parent)
        parent->addChild(node, z);
    else
        skill.addChild(node, z);
    return node;
}

// The offset is fixed when the step is built, but the scene is looked up when it fires. With a =
// 10 a right actor gives (-10, -10), the other side (10, -10). The step ends at once, so the
// surrounding sequence does not wait for the shake.
ActionPtr CastFrame::sceneShake(bool right, float a)
{
    const engine::Vec2 first{right ? -a : a, -a};
    return Call::create([first] {
        auto* runtime = engine::Runtime::instance();
        engine::Scene* scene = runtime ? runtime->getRunningScene() : nullptr;
        if (!scene)
            return;
        if (FightEventLog::listening())
            FightEventLog::note(FightEvent::Kind::SceneShake, {},
                                std::to_string(static_cast<int>(first.x)) + "," + std::to_string(static_cast<int>(first.y)));
        auto shake = Sequence::create({engine::MoveTo::create(Time(0.04f), first),
                                       engine::MoveTo::create(Time(0.04f), {0, 0})});
        shake->setTag(kShakeTag);
        scene->runAction(shake);
    });
}

void CastFrame::settleScene()
{
    auto* runtime = engine::Runtime::instance();
    engine::Scene* scene = runtime ? runtime->getRunningScene() : nullptr;
    if (!scene)
        return;
    // Several shakes can be running under the one tag, so stopping repeats until none is found. A
    // shake cut off halfway leaves the scene displaced, hence the reset after the loop.
    while (scene->getActionByTag(kShakeTag))
        scene->stopActionByTag(kShakeTag);
    scene->setPosition({0, 0});
}

// The position is read when the action is built. A target at x = 200 goes to 180 and back, one at
// 500 to 520 and back; exactly 375 counts as left. Push and reverse take t each, so one beat lasts
// 2t.
ActionPtr CastFrame::recoil(const HeroShadowView& target, float t)
{
    const float dx = target.getPosition().x <= kMiddle ? -20.0f : 20.0f;
    auto push = Spawn::create({engine::ScaleBy::create(t, 0.95f), engine::MoveBy::create(t, {dx, 0})});
    auto back = std::static_pointer_cast<engine::FiniteTimeAction>(push->reverse());
    return Sequence::create({push, back});
}

// Each beat is one parallel group over the targets, and the groups run in sequence: ten beats at t
// = 0.08 take 10 * 2 * 0.08 = 1.6 s. Null targets are skipped, and if nothing is left a zero delay
// stands in, so callers can chain the result untested. Only the sound's pointer is kept, so the
// string must outlive the action.
ActionPtr CastFrame::targetShake(const Targets& targets, float t, int beats, const char* sound,
                                 const char* firstFlash)
{
    Sequence::Parts run;
    for (int beat = 0; beat < beats; ++beat) {
        Spawn::Parts together;
        for (const auto& target : targets) {
            if (!target)
                continue;
            together.push_back(Call::create([sound, who = target->heroId()] {
                if (FightEventLog::listening())
                    FightEventLog::note(FightEvent::Kind::Beat, who);
                if (sound)
                    FightEventLog::playSound(sound);
            }));
            together.push_back(ActOn::create(target, recoil(*target, t)));
            // The flash belongs to the first group, so one that plays longer than 2t holds back
            // the second beat.
            if (beat == 0 && firstFlash) {
                auto flash = engine::Sprite::create();
                const engine::Size size = target->getContentSize();
                flash->setPosition({size.width / 2, size.height / 2});
                target->addChild(flash);
                together.push_back(ActOn::create(
                    flash, Sequence::create({display::newAnimation(firstFlash, Time(0.035f)), RemoveSelf::create()})));
            }
        }
        if (!together.empty())
            run.push_back(Spawn::create(std::move(together)));
    }
    if (run.empty())
        return Delay::create(0);
    return Sequence::create(std::move(run));
}

ActionPtr CastFrame::hits(SkillModel& skill, const Targets& targets, const char* beatSound)
{
    Spawn::Parts all;
    for (const auto& target : targets) {
        if (!target)
            continue;
        // The beat is built for this target alone, so its list starts once its own recoil of 0.12
        // s is over, in parallel with the other targets.
        ActionPtr hit = skill.efAction(*target);
        if (beatSound)
            hit = Sequence::create({targetShake({target}, Time(0.06f), 1, beatSound), hit});
        all.push_back(ActOn::create(target, hit));
    }
    if (all.empty())
        return Delay::create(0);
    return Spawn::create(std::move(all));
}

ActionPtr CastFrame::targetHit(SkillModel& skill, const SkillModel::Combatant& target, const CastRow& row)
{
    using Hit = CastRow::Hit;
    ActionPtr hit = ActOn::create(target, skill.efAction(*target));
    // Beat and BeatFlash recoil even when the row names no sound, as in BerylSkill's row; BySound
    // recoils only with one. Own falls through to the bare list.
    const bool beat = row.hit == Hit::Beat || row.hit == Hit::BeatFlash || (row.hit == Hit::BySound && row.hitBeat);
    if (!beat)
        return hit;
    ActionPtr shake = targetShake({target}, Time(0.06f), 1, row.hitBeat);
    if (row.hit != Hit::BeatFlash)
        return Sequence::create({shake, hit});
    // The flash stands on the layer where the target stands, and goes after the list.
    auto flash = engine::Sprite::create();
    flash->setPosition(target->getPosition());
    skill.addChild(flash);
    // The flash plays beside the recoil, and the list waits for the longer of the two. The flash
    // keeps the place the target had at build time.
    return Sequence::create(
        {Spawn::create({shake, ActOn::create(flash, display::newAnimation(kHitFlash, Time(0.035f)))}), hit,
         ActOn::create(flash, RemoveSelf::create())});
}

ActionPtr CastFrame::hits(SkillModel& skill, const Targets& targets, const CastRow& row)
{
    Spawn::Parts all;
    for (const auto& target : targets)
        if (target)
            all.push_back(targetHit(skill, target, row));
    if (all.empty())
        return Delay::create(0);
    return Spawn::create(std::move(all));
}

// Holding the node weakly keeps a pending step from prolonging its life; if the node has gone by
// then, nothing is started. The step ends at once, so whatever follows does not wait for the
// action.
ActionPtr CastFrame::start(const std::shared_ptr<engine::Node>& node, std::shared_ptr<engine::Action> action)
{
    const std::weak_ptr<engine::Node> weak = node;
    return Call::create([weak, action] {
        if (const auto own = weak.lock())
            own->runAction(action);
    });
}

CastFrame::Parents CastFrame::parentsOf(SkillModel& skill, HeroShadowView& actor, std::shared_ptr<engine::Node> stage)
{
    engine::Node* field = actor.getParent();
    return {std::move(stage), skill.skillNode.lock(), field ? field->shared_from_this() : nullptr,
            actor.shared_from_this()};
}

ActionPtr CastFrame::sound(const char* path)
{
    return Call::create([path] { FightEventLog::playSound(path); });
}

ActionPtr CastFrame::effectSprite(const EffectSprite& row, float unit, const Parents& parents)
{
    // Layer is the fallback of this chain, so a Parent value not tested here lands on the skill
    // layer.
    const std::shared_ptr<engine::Node>& parent = row.parent == Parent::Stage   ? parents.stage
                                                  : row.parent == Parent::Field ? parents.field
                                                  : row.parent == Parent::Actor ? parents.actor
                                                                                : parents.layer;
    auto sprite = engine::Sprite::create();
    sprite->setPosition(row.position);
    sprite->setAnchorPoint(row.anchor);
    sprite->setScale(row.scale, row.scaleY > 0 ? row.scaleY : row.scale);
    if (parent)
        parent->addChild(sprite, row.z);
    ActionPtr frames = display::newAnimation(row.asset, Time(row.k * unit));
    if (row.n > 1)
        frames = engine::Repeat::create(frames, static_cast<unsigned>(row.n));
    Sequence::Parts parts;
    // The sprite is on its parent from the start but has no picture until this wait ends: d = 10
    // at a unit of 0.048 is 0.48 s.
    if (row.d > 0)
        parts.push_back(Delay::create(Time(row.d * unit)));
    parts.push_back(frames);
    parts.push_back(RemoveSelf::create());
    return ActOn::create(sprite, Sequence::create(std::move(parts)));
}

// The sound waits the same d * unit as the animation does in the other overload, which keeps the
// two in step.
ActionPtr CastFrame::effectSprite(const EffectSprite& row, float unit, const Parents& parents, const char* path)
{
    return Spawn::create({effectSprite(row, unit, parents), after(Time(row.d * unit), sound(path))});
}

ActionPtr CastFrame::after(float seconds, ActionPtr action)
{
    if (seconds <= 0)
        return action;
    return Sequence::create({Delay::create(seconds), std::move(action)});
}

ActionPtr CastFrame::removal(const std::vector<std::shared_ptr<engine::Node>>& leftovers)
{
    // Weak copies keep this step from holding the nodes alive; those already gone are skipped.
    std::vector<std::weak_ptr<engine::Node>> weak(leftovers.begin(), leftovers.end());
    return Call::create([weak] {
        for (const auto& each : weak)
            if (const auto node = each.lock())
                node->removeFromParent();
    });
}

// The reverse is taken from the very scale-up that opened the cast, so scaleUp must be reversible
// and its reverse of finite length; the pointer cast does not check that.
ActionPtr CastFrame::closing(SkillModel& skill, HeroShadowView& actor, const ActionPtr& scaleUp)
{
    return skill.doEfAction(actor, std::static_pointer_cast<engine::FiniteTimeAction>(scaleUp->reverse()));
}

ActionPtr CastFrame::compose(SkillModel& skill, HeroShadowView& actor, const Targets& targets, const CastRow& row,
                             const ActionPtr& scaleUp, Cast cast)
{
    const float u = row.unit;
    Sequence::Parts sequence{scaleUp};
    // Everything in main starts together and after spaces it out, so the group lasts as long as
    // its latest part, and a closing outside it waits for them all.
    Spawn::Parts main;
    if (row.backdrop.unit > 0)
        main.push_back(dimBackdrop(actor, row.backdrop));
    ActionPtr opening;
    if (row.opening == CastRow::Opening::Custom3)
        opening = skill.getCustom3BeginEffectAction(actor, row.openingDelay);
    else if (row.opening == CastRow::Opening::Custom2)
        opening = skill.getCustom2BeginEffectAction(actor, true);
    else if (row.opening == CastRow::Opening::Custom1)
        opening = skill.getCustom1BeginEffectAction(actor, false);
    // Own and None leave the opening null; a member can hand in its own through cast.parts.
    if (opening)
        (row.openingBefore ? sequence : main).push_back(opening);
    // Building the hits consumes the targets' lists, so a row sets either hitsAt or
    // hitsAfterShake, not both.
    if (row.hitsAt)
        main.push_back(after(Time(*row.hitsAt * u), hits(skill, targets, row)));
    // A shake without a start is not placed here. For OpalSkill the wait is 15 * 0.048 = 0.72 s,
    // then come ten beats of 0.16 s, then the hits.
    if (row.shake && row.shake->start) {
        ActionPtr shake = targetShake(targets, Time(row.shake->t), row.shake->beats, row.shake->sound);
        if (row.hitsAfterShake)
            shake = Sequence::create({shake, hits(skill, targets, row)});
        main.push_back(after(Time(*row.shake->start * u), shake));
    }
    if (row.sceneShake > 0 && row.sceneShakeAt)
        main.push_back(after(Time(*row.sceneShakeAt * u), sceneShake(actor.isRight(), row.sceneShake)));
    // The time is tested for presence, not value: a soundAt of 0 plays at the start of the main
    // part, an absent one plays nothing here.
    if (row.sound && row.soundAt)
        main.push_back(after(Time(*row.soundAt * u), sound(row.sound)));
    for (auto& part : cast.parts)
        main.push_back(std::move(part));
    if (row.closingAt)
        main.push_back(after(Time(*row.closingAt * u), closing(skill, actor, scaleUp)));
    sequence.push_back(Spawn::create(std::move(main)));
    if (!row.closingAt)
        sequence.push_back(closing(skill, actor, scaleUp));
    // Leftovers go last because the main part's sprites may hang on the stage, which has to
    // outlast them.
    sequence.push_back(removal(cast.leftovers));
    return Sequence::create(std::move(sequence));
}
