/*
 * Adds a summoning scene to the ball volley of BarrageSkill. attackActions makes two containers,
 * one on the field and one on the skill, mirrored for an actor on the right, and emeraldCast fills
 * them with pictures laid out for the left side. heldBall shows a spinning ball at the actor, and
 * allSeries gives the balls that follow. The parts are built before they are joined, so all nodes
 * are in the scene before the first action runs, and the containers go last.
 */
#include "app/skills/scripts/EmeraldSkill.h"

#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/core/WeakBinding.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayScreen.h"

using engine::ActOn;
using engine::Delay;
using engine::RemoveSelf;
using engine::Sequence;
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

namespace {

const char* const kSmoke = "animation/emerald/emerald_yan.plist";
const char* const kGlow = "animation/emerald/ylbg_05.png";
const char* const kGem = "animation/emerald/ktem0_05.png";
const char* const kLight = "animation/emerald/emerald_light.plist";
const char* const kRipple = "animation/emerald/ktyl_05.png";
constexpr float kBallDelays = 0.55f;               // the three balls' delays added up

float u(float n)
{
    // The unit is a constant of the class here, not a value from the row.
    return Time(n * EmeraldSkill::kUnit);
}

std::shared_ptr<engine::Sprite> placed(engine::Node& parent, const char* picture, engine::Vec2 at, float scale, int z)
{
    // A null picture gives an empty sprite, for nodes that get their frames from an animation.
    auto sprite = picture ? engine::Sprite::create(picture) : engine::Sprite::create();
    sprite->setPosition(at);
    sprite->setScale(scale);
    parent.addChild(sprite, z);
    return sprite;
}

// The middle anchor makes the mirroring turn about the container's centre. In one 960 px wide, a
// child at x = 260 shows at 700 once mirrored. With an anchor at the corner the content would flip
// out of the area.
std::shared_ptr<engine::Node> container(engine::Size size, engine::Vec2 at, bool mirrored)
{
    auto node = engine::Node::create<engine::Node>();
    node->setContentSize(size);
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(at);
    if (mirrored)
        node->setScaleX(-1);
    return node;
}

}  // namespace

std::vector<std::string> EmeraldSkill::assets() const
{
    // The base class needs its own pictures for the balls, so its list comes first and this one is
    // added to it.
    std::vector<std::string> all = BarrageSkill::assets();
    all.insert(all.end(), {kSmoke, kGlow, kGem, kLight, kRipple});
    return all;
}

ActionPtr EmeraldSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    auto scale = getBeginAction(*actor).first;
    auto back = std::static_pointer_cast<engine::FiniteTimeAction>(scale->reverse());
    const bool right = actor->isRight();
    const engine::Vec2 at = actor->getPosition();

    // The upper container coincides with the field, above every card but the actor; the lower
    // one stands on the skill layer at the layer's own position, so it shows higher than the field.
    engine::Node* field = actor->getParent();
    // An actor without a parent gives no field. The skill's own size then stands in, and the upper
    // container stays without a parent.
    const engine::Size fieldSize = field ? field->getContentSize() : getContentSize();
    auto upper = container(fieldSize, {fieldSize.width / 2, fieldSize.height / 2}, right);
    if (field)
        field->addChild(upper, MAX_POS_Z - 1);
    // The layer is held weakly and may be gone, in which case the lower container is set at the
    // origin.
    const auto layer = skillNode.lock();
    auto lower = container(getContentSize(), layer ? layer->getPosition() : engine::Vec2{0, 0}, right);
    // The low z order keeps the ripple beneath the skill's other children, such as the held ball.
    addChild(lower, -100);
    // Mirrored containers show Q at the actor's own x, their positive offsets pointing at the enemy.
    const engine::Vec2 q = right ? engine::Vec2{display::screenSize().width - at.x, at.y} : at;

    ActionPtr effect = getCustom3BeginEffectAction(*actor);
    ActionPtr dim = backdrop(*actor);
    ActionPtr cast = emeraldCast(*upper, *lower, q);
    ActionPtr held = heldBall(*actor);
    // The balls get the actor's real position and not q, as they do not stand in the mirrored
    // containers. They start 10u after the held ball's action, which itself starts 10u after the
    // scale up, so 20u in all.
    ActionPtr balls = allSeries(*actor, targets, at);
    auto show = Spawn::create({cast, Spawn::create({held, CastFrame::after(u(10), balls)}),
                               CastFrame::sound(row().theme)});
    // The containers are removed after everything else, because the pictures and the actions on
    // them live inside. The actor's effects and its scale back wait for the longest part of the
    // show.
    return Sequence::create({scale, Spawn::create({effect, dim, CastFrame::after(u(10), show)}),
                             doEfAction(*actor, back), CastFrame::removal({upper, lower})});
}

// Places five pictures around q and returns their actions as one group. q and all offsets are in
// the containers' unmirrored space, so +x points at the enemy on either side. Each picture removes
// itself at the end of its own action.
ActionPtr EmeraldSkill::emeraldCast(engine::Node& upper, engine::Node& lower, engine::Vec2 q)
{
    auto smoke = placed(upper, nullptr, {q.x, q.y + 100}, 8, 20);
    auto glow = placed(upper, kGlow, {q.x + 40, q.y + 180}, 3.5f, 5);
    auto gem = placed(upper, kGem, {q.x + 50, q.y + 180}, 8, 10);
    auto light = placed(upper, nullptr, {q.x + 50, q.y + 180}, 4, 30);
    light->setRotation(-60);
    auto ripple = placed(lower, kRipple, {q.x, q.y - 100}, 2, 5);
    // These three have a picture from the start and would show during the scale and the begin
    // effect. The smoke and the light are empty until their animations run.
    for (const auto& picture : {glow, gem, ripple})
        picture->setOpacity(0);

    const auto play = [](const std::shared_ptr<engine::Node>& sprite, const char* atlas) {
        return ActOn::create(sprite, Sequence::create({display::newAnimation(atlas, u(2)), RemoveSelf::create()}));
    };
    // A fade of no length jumps to 180, so the glow appears at once, reaches 255 after 10u and is
    // gone after 20u.
    auto glowPart = ActOn::create(
        glow, Sequence::create({engine::FadeTo::create(0, 180), engine::FadeTo::create(u(10), 255),
                                engine::FadeOut::create(u(10)), RemoveSelf::create()}));
    // The gem drops from scale 8 to 8 times 0.375 = 3 in a fixed 0.048, which follows neither Time
    // nor the unit. It then fades in and out over 10 + 15 = 25u, and in the last 5 of these slides
    // 80 px away from the enemy.
    auto gemPart = ActOn::create(
        gem, Sequence::create({engine::FadeTo::create(0, 180), engine::ScaleBy::create(0.048f, 0.375f),
                               Spawn::create({Sequence::create({engine::FadeTo::create(u(10), 255),
                                                                engine::FadeOut::create(u(15))}),
                                              Sequence::create({Delay::create(u(20)),
                                                                engine::MoveBy::create(u(5), {-80, 0})})}),
                               RemoveSelf::create()}));
    // The ripple starts 100 px below q and rises to q's height as it fades, over the same 15u.
    auto ripplePart = ActOn::create(
        ripple, Sequence::create({engine::FadeTo::create(0, 255),
                                  Spawn::create({engine::FadeOut::create(u(15)),
                                                 engine::MoveBy::create(u(15), {0, 100})}),
                                  RemoveSelf::create()}));
    return Spawn::create({play(smoke, kSmoke), glowPart, gemPart, play(light, kLight), ripplePart});
}

// Shows the ball the actor holds before the volley. It hangs on the skill at the actor's real
// position, outside the mirrored containers, and takes its picture and scale from the row.
ActionPtr EmeraldSkill::heldBall(HeroShadowView& actor)
{
    auto ball = engine::Sprite::create(row().shot);
    ball->setScale(row().scale);
    ball->setPosition(actor.getPosition());
    ball->setVisible(false);
    // The spin starts now, while the ball is hidden, and has no end. It runs beside the timed
    // action below and has to be stopped there.
    ball->runAction(engine::RepeatForever::create(engine::RotateBy::create(kBallSpin, 360)));
    addChild(ball, 0);
    // The ball shows 2u into the cast and stays for kBallDelays, the sum of the volley's delays. A
    // change to those delays must be carried into that constant, or the ball leaves the hand too
    // early or too late.
    return ActOn::create(ball, Sequence::create({Delay::create(u(2)), engine::Show::create(),
                                                 Delay::create(Time(kBallDelays)), engine::Hide::create(),
                                                 engine::Call::create(engine::weakly(ball.get(), [](engine::Sprite& node) {
                                                     // Reached through a weak binding, so the callback
                                                     // does not keep the ball alive.
                                                     node.stopAllActions();   // the spin
                                                 })),
                                                 RemoveSelf::create()}));
}
