/*
 * Builds a skill's animation as one tree of timed actions and runs it on the actor, or on the
 * layer for playOnWB. play resets the actor, notes its z and mirroring, asks attackActions for the
 * class's own part, then adds the z restore, the caller's done action and, for a special skill, a
 * banner, an aura and a pulse. The begin, dash and effect helpers are pieces for attackActions to
 * combine. Several of them add sprites or use up an effect list while the tree is being built, so
 * build an action just when it is going to run. The layer is held weakly and locked at each use.
 */
#include "app/battle/SkillModel.h"

#include "app/battle/EFAction.h"
#include "app/battle/FightEventLog.h"
#include "app/battle/HeroId.h"
#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "app/core/state/AppGlobals.h"
#include "app/widgets/face/DisplayFaces.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/label/CharMapLabel.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

using engine::ActOn;
using engine::Call;
using engine::Delay;
using engine::RemoveSelf;
using engine::Sequence;
using engine::Show;
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

namespace {

constexpr const char* kFlourish = "animation/skillstart.plist";
constexpr const char* kBurst1 = "animation/skill_thunder1_ani.plist";
constexpr const char* kBurst3 = "animation/skill_thunder3_ani.plist";
constexpr const char* kDisc = "animation/travelCast/base.png";
constexpr const char* kSmokeStart = "animation/common/qishou.plist";
constexpr const char* kSmoke = "animation/common/yanwu.plist";
constexpr const char* kSmokeQuartz = "animation/common/quartz_atFirst.plist";
constexpr const char* kSuperBg = "animation/sb_skill_bg_ani.plist";
constexpr const char* kTrickBg0 = "fight/trick_bg_0.png";
constexpr const char* kTrickBg1 = "fight/trick_bg_1.png";
constexpr const char* kTrail = "animation/hiddenline_ani_action.plist";
constexpr const char* kNamePlate = "fight/jz_bg.png";
constexpr float kBeginGrowth = 1.2f;                // the actor's scale-up as its skill begins
constexpr float kBeginTurn = 16.0f;                 // and its turn in degrees, clockwise on the right

// The charge aura of a special skill, by card quality.
struct Aura {
    int quality;
    const char* front;
    const char* back;                             // null: no back sprite
    float scale;
    float y;
};
// chargeAura picks the row whose quality equals the hero's; a quality with no row gets no aura.
// The y is a height in the actor's own space, not an offset from its centre.
constexpr std::array kAuras{
    Aura{1, "animation/ani_skillqs_1.plist", nullptr, 1.6f, 56},
    Aura{2, "animation/ani_skillqs_2.plist", nullptr, 2, 70},
    Aura{3, "animation/ani_skillqs_3_1.plist", "animation/ani_skillqs_3_2.plist", 1.4f, 110},
    Aura{4, "animation/ani_skillqs_4_1.plist", "animation/ani_skillqs_4_2.plist", 1.3f, 154},
};
constexpr int kAuraRepeats = 6;
constexpr int kPulseRepeats = 10;

// The sprite has no picture yet, so it can be added while the tree is built and shows nothing
// until its animation sets a frame.
std::shared_ptr<engine::Sprite> emptySprite(engine::Vec2 at, float scale = 1)
{
    auto sprite = engine::Sprite::create();
    sprite->setPosition(at);
    sprite->setScale(scale);
    return sprite;
}

engine::Vec2 centreOf(const engine::Node& node)
{
    const engine::Size size = node.getContentSize();
    return {size.width / 2, size.height / 2};
}

// Runs the frames on the sprite itself, whichever node runs the tree, and removes the sprite after
// the last repeat. The callers add the sprite to the actor first; this just plays it and takes it
// away.
ActionPtr playAndGo(const std::shared_ptr<engine::Node>& sprite, const std::string& plist, float delay,
                    unsigned times = 1)
{
    ActionPtr frames = display::newAnimation(plist, delay);
    if (times > 1)
        frames = engine::Repeat::create(frames, times);
    return ActOn::create(sprite, Sequence::create({frames, RemoveSelf::create()}));
}

// Joins the ids with commas for the log and skips empty slots: heroes a and b with a null between
// them give "a,b".
std::string targetIds(const SkillModel::Targets& targets)
{
    std::string ids;
    for (const auto& target : targets)
        if (target)
            ids += (ids.empty() ? "" : ",") + target->heroId();
    return ids;
}

}  // namespace

SkillModel::SkillModel(const std::shared_ptr<engine::Node>& node) : skillNode(node) {}

std::vector<std::string> SkillModel::sharedAssets()
{
    std::vector<std::string> all{kFlourish, kBurst1,   kBurst3,    kDisc,     kSmokeStart, kSmoke,
                                 kSmokeQuartz, kSuperBg, kTrickBg0, kTrickBg1, kTrail,     kNamePlate,
                                 EFAction::kHitFlash};
    for (const Aura& aura : kAuras) {
        all.emplace_back(aura.front);
        // A std::string must not be built from a null pointer, so an aura without a back sprite
        // adds its front alone.
        if (aura.back)
            all.emplace_back(aura.back);
    }
    return all;
}

// Once the layer is gone the node is not added anywhere.
void SkillModel::addChild(const std::shared_ptr<engine::Node>& node, int z)
{
    if (const auto layer = skillNode.lock())
        layer->addChild(node, z);
}

// When the layer has closed this returns an action that does nothing rather than null, because
// doEfAction puts the result straight into a Sequence.
ActionPtr SkillModel::createEfAni(const EffectList* ef, HeroShadowView& combatant)
{
    const auto layer = skillNode.lock();
    if (!layer)
        return Call::create([] {});
    return EFAction::efAction(ef, combatant, *layer);
}

engine::Size SkillModel::getContentSize() const
{
    const auto layer = skillNode.lock();
    return layer ? layer->getContentSize() : engine::Size{};
}

// Puts the actor's pending effects in front of the action: effects, then the delay, then the
// action. Without effects the action comes back unchanged and without the delay.
ActionPtr SkillModel::doEfAction(HeroShadowView& actor, ActionPtr action, float delay)
{
    if (actor.doef.empty())
        return action;
    if (FightEventLog::listening())
        FightEventLog::note(FightEvent::Kind::ListConsumed, actor.heroId(), "doEfAction");
    // The list is taken out of the actor, so a second call finds it empty and does not show the
    // same effects twice. The clear is needed because a moved-from list has no promised content.
    const EffectList effects = std::move(actor.doef);
    actor.doef.clear();
    Sequence::Parts parts{createEfAni(&effects, actor)};
    if (delay > 0)
        parts.push_back(Delay::create(delay));
    parts.push_back(std::move(action));
    return Sequence::create(std::move(parts));
}

// Uses up the target's list as doEfAction uses up the actor's, but an empty list still yields an
// action: createEfAni is then given null in place of a list.
ActionPtr SkillModel::efAction(HeroShadowView& target)
{
    if (target.efTab.empty())
        return createEfAni(nullptr, target);
    if (FightEventLog::listening())
        FightEventLog::note(FightEvent::Kind::ListConsumed, target.heroId(), "efAction");
    const EffectList effects = std::move(target.efTab);
    target.efTab.clear();
    return createEfAni(&effects, target);
}

std::pair<ActionPtr, ActionPtr> SkillModel::getBeginAction(HeroShadowView& actor)
{
    // This happens while the tree is being built, not when the action runs, so play has to read
    // the old z before it asks for the attack.
    actor.setLocalZOrder(MAX_POS_Z);
    return {engine::ScaleBy::create(Time(0.2f), kBeginGrowth),
            engine::RotateBy::create(Time(0.2f), actor.isRight() ? kBeginTurn : -kBeginTurn)};
}

// The sprite joins the actor at once and leaves when its frames end, so the returned action has to
// be run for it to go away.
ActionPtr SkillModel::getBeginEffectAction(engine::Node& actor)
{
    auto sprite = emptySprite(centreOf(actor), 0.95f);
    actor.addChild(sprite, MAX_POS_Z);
    return Spawn::create({playAndGo(sprite, kFlourish, Time(0.1f))});
}

// Without the base just the burst plays. With it, a disc turns behind the actor for as long as the
// burst lasts, then fades out and is removed. The disc is at z -1 and the burst at MAX_POS_Z, so
// the actor is drawn between them.
ActionPtr SkillModel::getCustom2BeginEffectAction(HeroShadowView& actor, bool withBase)
{
    const engine::Vec2 centre = centreOf(actor);
    auto burst = emptySprite(centre + engine::Vec2{0, 18}, 1.2f);
    burst->setAnchorPoint({17.0f / 35, 18.0f / 35});
    actor.addChild(burst, MAX_POS_Z);
    auto burstAction = playAndGo(burst, kBurst3, Time(0.1f));
    if (!withBase)
        return burstAction;
    auto disc = engine::Sprite::create(kDisc);
    disc->setScale(1.2f);
    disc->setPosition(centre + engine::Vec2{0, 25});
    disc->setVisible(false);
    actor.addChild(disc, -1);
    const std::weak_ptr<engine::Node> weak = disc;
    // 120 degrees a second at fight speed 1, so a full turn takes three seconds. The turn has no
    // end of its own and stops with the disc's removal.
    auto turn = engine::RepeatForever::create(engine::RotateBy::create(Time(1), 120));
    return Sequence::create({Spawn::create({burstAction, Call::create([weak, turn] {
                                                if (const auto d = weak.lock()) {
                                                    d->setVisible(true);
                                                    d->runAction(turn);
                                                }
                                            })}),
                             ActOn::create(disc, Sequence::create({engine::FadeOut::create(Time(0.1f)),
                                                                   RemoveSelf::create()}))});
}

// Starts three animations together on the actor's centre, layered by z, the middle one playing its
// frames twice. Each sprite goes when its own frames end, while the action as a whole lasts as
// long as the longest of them.
ActionPtr SkillModel::getCustom3BeginEffectAction(HeroShadowView& actor, float frameDelay)
{
    struct Part {
        const char* plist;
        engine::Vec2 anchor;
        int z;
        unsigned times;
    };
    const Part parts[]{{kSmokeStart, {17.0f / 35, 1}, 200, 1},
                       {kSmoke, {17.0f / 35, 0.5f}, 250, 2},
                       {kSmokeQuartz, {0.5f, 0.5f}, 251, 1}};
    Spawn::Parts actions;
    for (const Part& part : parts) {
        auto sprite = emptySprite(centreOf(actor), 2);
        sprite->setAnchorPoint(part.anchor);
        actor.addChild(sprite, part.z);
        actions.push_back(playAndGo(sprite, part.plist, Time(frameDelay), part.times));
    }
    return Spawn::create(std::move(actions));
}

// The alternate burst is the one getCustom2BeginEffectAction shows, at the same place, scale and
// anchor.
ActionPtr SkillModel::getCustom1BeginEffectAction(HeroShadowView& actor, bool alternate)
{
    auto burst = emptySprite(centreOf(actor) + engine::Vec2{0, 18}, 1.2f);
    burst->setAnchorPoint({17.0f / 35, 18.0f / 35});
    actor.addChild(burst, MAX_POS_Z);
    return playAndGo(burst, alternate ? kBurst3 : kBurst1,
                     Time(0.1f));
}

// The base has no attack of its own; play leaves a null attack out of its sequence and still
// restores the z and runs done.
ActionPtr SkillModel::attackActions(const Combatant&, const Targets&)
{
    return nullptr;
}

// Adds a screen-sized panel to the layer at once, fully transparent. The returned action fades it
// in, lets the background and the plate drift, fades it out and removes it.
ActionPtr SkillModel::createSuperSkill(HeroShadowView& actor)
{
    const engine::Size screen = display::screenSize();
    const engine::Vec2 centre{screen.width / 2, screen.height / 2};
    // The side is taken from where the actor stands on the screen, not from isRight. On the right
    // half, side is -1 and mirrors the background and the plate.
    const bool right = actor.getPositionX() > screen.width / 2;
    const float side = right ? -1.0f : 1.0f;
    auto panel = engine::Node::create<engine::Node>();
    panel->setContentSize(screen);
    // Without the cascade the children would stay fully visible while the panel itself fades.
    panel->setCascadeOpacityEnabled(true);
    panel->setOpacity(0);
    auto background = engine::Sprite::create(kTrickBg0);
    background->setPosition(centre);
    background->setScaleX(side);
    panel->addChild(background);
    auto loop = engine::Sprite::create();
    loop->setPosition(centre + engine::Vec2{0, -40});
    loop->runAction(engine::RepeatForever::create(display::newAnimation(kSuperBg, 0.1f)));
    panel->addChild(loop);
    const auto& hero = *actor.getHero();
    if (const auto art = display::bigImage(1, hero.getIco())) {
        auto card = engine::Sprite::create(*art);
        const float half = card->getContentSize().width / 2;
        // The card's outer edge stays 10 from the screen's edge: a card 200 wide is centred at x
        // 110 on the left, or at 530 on the right of a screen 640 wide.
        card->setPosition(right ? screen.width - 10 - half : 10 + half, centre.y + 40);
        panel->addChild(card);
    }
    auto plate = engine::Sprite::create(kTrickBg1);
    plate->setPosition(right ? screen.width - 167 : 167, centre.y - 82);
    plate->setScaleX(side);
    panel->addChild(plate);
    auto name = display::newLabel(hero.getAtkName(), 50, gameSys().fontBold);
    name->setTextColor({gameSys().yellowColor.r, gameSys().yellowColor.g, gameSys().yellowColor.b, 255});
    name->enableOutline(2, {255, 10, 0, 255});
    // The name is centred a third of the screen from the far edge, on the side away from the card.
    name->setPosition(screen.width * (right ? 1.0f / 3 : 2.0f / 3), centre.y - 30);
    panel->addChild(name);
    addChild(panel);
    // Both pieces drift 20 toward the actor's own edge: to the left for an actor on the left half,
    // to the right for one on the right half.
    const engine::Vec2 drift{-20 * side, 0};
    return ActOn::create(
        panel, Sequence::create({engine::FadeIn::create(Time(0.2f)),
                                 Spawn::create({ActOn::create(background, engine::MoveBy::create(Time(0.5f), drift)),
                                                ActOn::create(plate, engine::MoveBy::create(Time(0.5f), drift))}),
                                 engine::FadeOut::create(Time(0.2f)), RemoveSelf::create()}));
}

// The x is the actor's own, shifted by 60; just the y comes from the nearest target, and it is 0
// when the list holds none.
engine::Vec2 SkillModel::doSpriteMoveAniPos(const HeroShadowView& actor, const Targets& targets) const
{
    const HeroShadowView* nearest = nullptr;
    const bool right = actor.isRight();
    for (const auto& target : targets) {
        if (!target)
            continue;
        // A right-side actor looks for the largest x and a left-side one for the smallest; on
        // equal x the earlier target stays.
        if (!nearest || (right ? target->getPositionX() > nearest->getPositionX()
                               : target->getPositionX() < nearest->getPositionX()))
            nearest = target.get();
    }
    const float y = nearest ? nearest->getPositionY() : 0;
    const float x = actor.getPositionX();
    // In revolt the same spot is mirrored across the screen: with a screen 640 wide, a right-side
    // actor at x 500 gets 440 normally and 200 here.
    if (actor.doData.revolt)
        return {display::screenSize().width - (right ? x + 60 : x - 60), y};
    return {right ? x - 60 : x + 60, y};
}

// Undoes doSpriteMoveAction: the scale by 1/1.1 cancels its 1.1 and the face gets its mirroring
// back. heroScaleX is copied when the tree is built, so it must be set by then; play stores it
// before it calls attackActions.
ActionPtr SkillModel::doSpriteEndMoveAction(HeroShadowView& actor, engine::Vec2 position)
{
    const std::weak_ptr<engine::Node> face = actor.getHeroSprite();
    const float heroScaleX = actor.heroScaleX;
    return Sequence::create({actor.fadeOut(Time(0.1f)), engine::MoveTo::create(Time(0.2f), position),
                             Spawn::create({engine::ScaleBy::create(Time(0.2f), 1 / 1.1f), Call::create([face, heroScaleX] {
                                                if (const auto f = face.lock(); f && f->getScaleX() != heroScaleX)
                                                    f->setScaleX(heroScaleX);
                                            }),
                                            actor.fadeIn(Time(0.2f))})});
}

ActionPtr SkillModel::doSpriteMoveAction(HeroShadowView& actor, engine::Vec2 position)
{
    // The trail is the actor's child and would travel with it, so it plays to its end before the
    // actor fades and moves.
    auto trail = emptySprite(centreOf(actor));
    actor.addChild(trail);
    Sequence::Parts parts{playAndGo(trail, kTrail, 0.1f),
                          actor.fadeOut(Time(0.1f)), engine::MoveTo::create(Time(0.2f), position)};
    // The flip sits between the move and the fade-in, so the face turns round while the actor is
    // faded out.
    if (actor.doData.revolt) {
        const std::weak_ptr<engine::Node> face = actor.getHeroSprite();
        parts.push_back(Call::create([face] {
            if (const auto f = face.lock())
                f->setScaleX(-f->getScaleX());
        }));
    }
    parts.push_back(Spawn::create({engine::ScaleBy::create(Time(0.2f), 1.1f), actor.fadeIn(Time(0.2f))}));
    return Sequence::create(std::move(parts));
}

void SkillModel::removeCurrentSuperNode(const std::string& id)
{
    if (const auto layer = skillNode.lock())
        HeroId::removeMarked(*layer, id);
}

// Returns null for a hero without an attack name, and play then leaves out the aura and the pulse
// as well.
ActionPtr SkillModel::createSkillNameAction(HeroShadowView& actor)
{
    const auto& hero = *actor.getHero();
    if (hero.getAtkName().empty())
        return nullptr;
    auto label = display::newLabel(hero.getAtkName(), 32, gameSys().fontBold);
    label->setAnchorPoint({0.5f, 0.5f});
    const engine::Color3B colour = display::nickNameColor(hero.getAttackSort());
    label->setTextColor({colour.r, colour.g, colour.b, 255});
    label->enableOutline(2, {0, 0, 0, 255});
    // Leaves 40 on each side of the text, with the plate's own 132 as the least width: text 100
    // wide gives 180, while text 40 wide gives 132 instead of 120.
    const float width = std::max(132.0f, label->getContentSize().width + 80);
    auto background = display::scale9Sprite(kNamePlate, {0, 0, 132, 66}, {65, 32, 1, 2}, {width, 66});
    background->setAnchorPoint({0.5f, 0.5f});
    auto banner = engine::Node::create<engine::Node>();
    banner->setName("skillName");
    banner->addChild(background);
    banner->addChild(label);
    const engine::Size size = actor.getContentSize();
    // Over the actor; an actor near a side edge has its banner moved in so that the
    // whole name stays on the screen in the pose its skill gives it (grown and turned).
    engine::Vec2 at{size.width / 2, size.height + 30};
    // The actor is put into its begin pose just for the measurement, so that convertToWorldSpace
    // gives the banner's corners as they will stand in that pose. The old scale and rotation must
    // be put back below, or the skill would start from a grown and turned actor.
    const float scaleX = actor.getScaleX(), scaleY = actor.getScaleY(), rotation = actor.getRotation();
    actor.setScale(scaleX * kBeginGrowth, scaleY * kBeginGrowth);
    actor.setRotation(rotation + (actor.isRight() ? kBeginTurn : -kBeginTurn));
    // These start values lie beyond any real corner, so the first corner replaces both.
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    for (const engine::Vec2 corner : {engine::Vec2{-width / 2, -33}, engine::Vec2{width / 2, -33},
                                      engine::Vec2{-width / 2, 33}, engine::Vec2{width / 2, 33}}) {
        const float x = actor.convertToWorldSpace(at + corner).x;
        left = std::min(left, x);
        right = std::max(right, x);
    }
    // The world x gained for one unit of local x, used to turn an overhang on the screen into a
    // shift in the actor's space. For an actor at scale 1 in an unscaled parent it is 1.2 times
    // the cosine of 16 degrees, about 1.15, so a banner 23 past the left edge moves about 20 to
    // the right.
    const float worldPerUnit = actor.convertToWorldSpace(at + engine::Vec2{1, 0}).x - actor.convertToWorldSpace(at).x;
    actor.setScale(scaleX, scaleY);
    actor.setRotation(rotation);
    const float screenWidth = display::screenSize().width;
    // The check keeps the division away from 0. A banner wider than the screen cannot fit wherever
    // it goes, so it stays centred over the actor.
    if (worldPerUnit > 0 && right - left <= screenWidth) {
        if (left < 0)
            at.x -= left / worldPerUnit;
        else if (right > screenWidth)
            at.x -= (right - screenWidth) / worldPerUnit;
    }
    banner->setPosition(at);
    banner->setCascadeOpacityEnabled(true);
    // The banner is added while the tree is built but must not show before its turn, which play
    // puts off by 0.54 seconds.
    banner->setVisible(false);
    actor.addChild(banner, 205);
    return ActOn::create(banner, Sequence::create({Show::create(), Delay::create(Time(1)), RemoveSelf::create()}));
}

// Returns null when no row of kAuras matches. The front plays over the actor and the back, if the
// row has one, behind it at z -2; both start together.
ActionPtr SkillModel::chargeAura(HeroShadowView& actor)
{
    const int quality = actor.getHero()->getSort();
    const auto* aura = std::find_if(kAuras.begin(), kAuras.end(), [quality](const Aura& a) { return a.quality == quality; });
    if (aura == kAuras.end())
        return nullptr;
    const engine::Vec2 at{actor.getContentSize().width / 2, aura->y};
    Spawn::Parts parts;
    auto front = emptySprite(at, aura->scale);
    actor.addChild(front, MAX_POS_Z);
    parts.push_back(playAndGo(front, aura->front, Time(0.1f), kAuraRepeats));
    if (aura->back) {
        auto back = emptySprite(at, aura->scale);
        actor.addChild(back, -2);
        parts.push_back(playAndGo(back, aura->back, Time(0.1f), kAuraRepeats));
    }
    return Spawn::create(std::move(parts));
}

// Uses the begin scale without the turn. The scale back is handed to doEfAction, so it waits for
// the actor's effects and the pause after them, and the actor ends at the size it started with.
ActionPtr SkillModel::actorPart(HeroShadowView& actor)
{
    auto [scale, turn] = getBeginAction(actor);
    auto back = scale->reverse();
    return Sequence::create({scale, doEfAction(actor, std::static_pointer_cast<engine::FiniteTimeAction>(back))});
}

// With a null actor nothing runs, done included. The skill must be owned by a shared_ptr, as
// shared_from_this needs one.
void SkillModel::play(const Combatant& actor, const Targets& targets, ActionPtr done)
{
    if (!actor)
        return;
    // Stopping comes before the reset below, or a move still running would carry the actor off its
    // slot again.
    actor->stopAllActions();
    // A recoil cut short leaves the card off its slot: put it back where it was placed.
    actor->setRest(actor->restPosition(), actor->restZ());
    removeCurrentSuperNode(actor->heroId());
    const auto self = shared_from_this();   // the calls of the tree keep the skill alive
    if (FightEventLog::listening())
        FightEventLog::note(FightEvent::Kind::SkillStarted, actor->heroId(), std::to_string(skillId),
                               className(), targetIds(targets));

    ActionPtr banner, aura, pulse;
    if (actor->doData.atk_s == 1) {
        banner = createSkillNameAction(*actor);
        if (banner) {
            aura = chargeAura(*actor);
            auto out = engine::ScaleBy::create(Time(0.06f), 1.05f);
            auto back = std::static_pointer_cast<engine::FiniteTimeAction>(out->reverse());
            pulse = ActOn::create(actor->getHeroSprite(),
                                  engine::Repeat::create(Sequence::create({out, back}), kPulseRepeats));
        }
    }
    // Both values are read before attackActions is called: getBeginAction raises the z while the
    // tree is built, and doSpriteEndMoveAction copies heroScaleX at that time.
    const int z = actor->getLocalZOrder();
    actor->heroScaleX = actor->getHeroSprite()->getScaleX();

    ActionPtr attack;
    const bool noTarget = std::none_of(targets.begin(), targets.end(), [](const Combatant& t) { return t != nullptr; });
    // A class that needs a target can count on one non-null entry, though not on it being the
    // first, hence firstTarget. Other classes get the list as it is, even when it is empty.
    if (needsTarget() && noTarget)
        attack = actorPart(*actor);
    else
        attack = attackActions(actor, targets);
    const std::weak_ptr<engine::Node> weak = actor;
    Sequence::Parts main;
    if (attack)
        main.push_back(attack);
    // The z goes back before done runs, so what done starts finds the actor at its old depth. The
    // weak pointer keeps this call from holding the actor alive.
    main.push_back(Call::create([weak, z] {
        if (const auto a = weak.lock())
            a->setLocalZOrder(z);
    }));
    if (done)
        main.push_back(done);
    // Stands after done, so the log notes the end once the caller's step has finished.
    main.push_back(Call::create([self, who = actor->heroId()] {
        if (FightEventLog::listening())
            FightEventLog::note(FightEvent::Kind::SkillDone, who, std::to_string(self->skillId), self->className());
    }));
    ActionPtr sequence = Sequence::create(std::move(main));
    if (!banner) {
        actor->runAction(sequence);
        return;
    }
    Spawn::Parts all;
    if (aura)
        all.push_back(aura);
    // Needs no check, since pulse is set whenever banner is; the aura can still be null for a
    // quality without a row.
    all.push_back(pulse);
    // The charge runs alone for 0.54 seconds, then the banner and the attack start together. Ten
    // swells of 0.12 seconds make the pulse last 1.2 seconds at fight speed 1, so it overlaps the
    // attack's first 0.66.
    all.push_back(Sequence::create({Delay::create(Time(0.54f)), Spawn::create({banner, sequence})}));
    actor->runAction(Spawn::create(std::move(all)));
}

// A null result makes playOnWB go straight to done.
ActionPtr SkillModel::attackActionsOnWB(const std::vector<std::shared_ptr<engine::Node>>&,
                                        const std::vector<std::shared_ptr<engine::Node>>&, const std::vector<double>&)
{
    return nullptr;
}

std::vector<std::shared_ptr<void>> SkillModel::preloadCommonAssets()
{
    return {display::newAnimation(kFlourish, 0.1f), engine::Sprite::create(kSubBloodDigits)};
}

// Shows the entry of teamHurtArray at the index, counted from 0, so the default index of 1 is the
// second one. A missing array or an index out of range shows 0.
void SkillModel::displaySubBlood(engine::Node& node, int index)
{
    const auto layer = skillNode.lock();
    if (!layer)
        return;
    double value = 0;
    if (teamHurtArray && index >= 0 && static_cast<size_t>(index) < teamHurtArray->size())
        value = (*teamHurtArray)[static_cast<size_t>(index)];
    if (!std::isfinite(value))
        value = 0;
    // The clamp keeps the value inside the range of long long, beyond which llround has no defined
    // result. Halves round away from zero, so 1234.5 shows as 1235.
    const long long whole = std::llround(std::fmax(-1e15, std::fmin(1e15, value)));
    auto label = engine::CharMapLabel::create(std::to_string(whole), kSubBloodDigits, 47, 48, U'0');
    label->setAnchorPoint({0.5f, 0.5f});
    // Half the scaled height above the node's position: a node at y 300, 200 tall and scaled by
    // 0.5, gives 350. That point is in the parent's space, so it is converted to world coordinates
    // next.
    engine::Vec2 at = node.getPosition() + engine::Vec2{0, node.getContentSize().height / 2 * node.getScaleY()};
    if (const auto* parent = node.getParent())
        at = parent->convertToWorldSpace(at);
    label->setPosition(at);
    label->setVisible(false);
    layer->addChild(label, 200);
    label->runAction(Sequence::create({Show::create(), Delay::create(Time(0.4f)), RemoveSelf::create()}));
}

// The skill and the node are held weakly: if either is gone by then the number is skipped, but the
// step still takes its 0.4 seconds. The damage is looked up when the call runs, not when the tree
// is built.
ActionPtr SkillModel::displaySubBloodAction(const std::shared_ptr<engine::Node>& node, int index)
{
    const std::weak_ptr<engine::Node> weak = node;
    const std::weak_ptr<SkillModel> self = shared_from_this();
    return Spawn::create({Call::create([weak, self, index] {
                              const auto n = weak.lock();
                              if (const auto skill = self.lock(); skill && n)
                                  skill->displaySubBlood(*n, index);
                          }),
                          Delay::create(Time(0.4f))});
}

// Runs on the layer instead of an actor, so once the layer is gone nothing happens, done included.
void SkillModel::playOnWB(const std::vector<std::shared_ptr<engine::Node>>& attackers,
                          const std::vector<std::shared_ptr<engine::Node>>& targets, ActionPtr done,
                          std::vector<double> hurtArray)
{
    const auto layer = skillNode.lock();
    if (!layer)
        return;
    // Stored before the attack is built, because attackActionsOnWB gets a reference to this copy
    // and displaySubBlood reads it while the tree plays. Another playOnWB on the same skill
    // replaces it.
    teamHurtArray = std::move(hurtArray);
    const auto self = shared_from_this();
    Sequence::Parts parts;
    if (auto attack = attackActionsOnWB(attackers, targets, *teamHurtArray))
        parts.push_back(attack);
    if (done)
        parts.push_back(done);
    parts.push_back(Call::create([self] {}));   // holds the skill until its play ends
    layer->runAction(Sequence::create(std::move(parts)));
}
