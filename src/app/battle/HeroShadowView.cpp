/*
 * Builds a combatant's field node from three children, the visible sprite, a tap button of the
 * same size and the rage bar, and hands out the timed actions that a fight plays on it. init has
 * to run before the rest, since the rage, fade and progress methods use the children it makes.
 * Actions that concern the plate or the hp bar are passed on to the sprite, while movement and
 * recoil act on this node. Recoils share m_recoils, so that overlapping ones agree on the z to
 * give back.
 */
#include "app/battle/HeroShadowView.h"

#include "app/battle/HeroId.h"
#include "app/battle/Time.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Call.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/core/WeakBinding.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayScreen.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPipX[HeroShadowView::kRagePips]{17, 34, 51, 68};
constexpr float kPipY = 19;
constexpr float kRageBarX = 24, kRageBarRise = 7;
constexpr float kRageFrame = 0.05f;
constexpr float kBoxMargin = 50;

constexpr float kRecoilAngle = 8, kRecoilShift = 30, kRecoilScale = 0.95f;
constexpr float kRecoilOut = 0.14f, kTurnBack = 0.12f, kMoveBack = 0.10f, kScaleBack = 0.12f;
constexpr int kRecoilZ = -1;

}  // namespace

// One recoil while it runs: the z it will give back. Owned by the recoil's own
// actions, so a recoil that is stopped or dropped is no longer under way.
struct HeroShadowView::Recoil {
    // The z order found before the first of any overlapping recoils, put back when this one
    // finishes.
    int z = 0;
    bool running = false;
};

HeroShadowView::HeroShadowView(std::shared_ptr<Hero> hero, TipsCallback tips)
    : m_hero(std::move(hero)), m_tips(std::move(tips))
{
}

// The sprite comes first because its size becomes that of the node and of the tap area. The rage
// bar must exist before setRageBarNumber runs at the end, as that call goes through m_pips.
void HeroShadowView::init()
{
    m_sprite = engine::Node::create<HeroSprite>(m_hero);
    const engine::Size size = m_sprite->getContentSize();
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    m_sprite->setPosition(size.width / 2, size.height / 2);
    addChild(m_sprite, 0);

    UIButtonOptions options;
    options.swallowTouches = true;
    m_button = engine::Node::create<HeroButton>([this](UIButton& button) { tapped(button); }, options,
                                                UIButton::StillPressedCallback{});
    m_button->setContentSize(size);
    // The button carries the model because the tips callback is handed nothing but the button.
    m_button->hero = m_hero;
    addChild(m_button);

    addRageBar();
    setCascadeOpacityEnabled(true);
    const double scale = m_hero->getScale();
    // Zero or a negative scale means unset and gives 1; 2.5 stays 2.5 and 25 is cut to 10. The cut
    // is made in double, before the value is narrowed to float.
    m_restScale = scale > 0 ? static_cast<float>(std::min(scale, static_cast<double>(kMaxScale))) : 1.0f;
    setScale(m_restScale);
    setRageBarNumber(m_hero->getRage());
}

void HeroShadowView::addRageBar()
{
    auto background = engine::Sprite::create("fight/anger_bg.png");
    const engine::Size size = background->getContentSize();
    m_rageBar = engine::Node::create<engine::Node>();
    m_rageBar->setName("rageBar");
    // The rage animation takes over this anchor and position, so a change here moves both.
    m_rageBar->setContentSize(size);
    m_rageBar->setAnchorPoint({0, 0.5f});
    m_rageBar->setCascadeOpacityEnabled(true);
    m_rageBar->setPosition(kRageBarX, size.height / 2 + kRageBarRise);
    background->setPosition(size.width / 2, size.height / 2);
    m_rageBar->addChild(background);
    for (int i = 0; i < kRagePips; ++i) {
        m_pips[i] = engine::Sprite::create("fight/anger_0.png");
        m_pips[i]->setPosition(kPipX[i], kPipY);
        m_pips[i]->setVisible(false);
        m_rageBar->addChild(m_pips[i]);
    }
    addChild(m_rageBar);
}

// Needs init to have run, since m_restScale is still 1 before it. Running actions are not stopped
// here, so a movement under way can carry the node off its rest again.
void HeroShadowView::setRest(engine::Vec2 position, int z)
{
    m_restPosition = position;
    m_restZ = z;
    setPosition(position);
    setLocalZOrder(z);
    setRotation(0);
    setScale(m_restScale);
}

void HeroShadowView::tapped(UIButton& button)
{
    if (!m_tips)
        return;
    // A combatant that was faded out can still count as visible, so the opacity is checked as
    // well. The cast holds because init wires only m_button, a HeroButton, to this method.
    if (isVisible() && getOpacity() > 0)
        m_tips(static_cast<HeroButton*>(&button));
    else
        m_tips(nullptr);
}

// Judged by the current x and not by the team, so the answer can change while the combatant moves.
// A node exactly on the middle counts as left, unless revolt turns it round.
bool HeroShadowView::isRight() const
{
    const bool right = getPositionX() > display::screenSize().width / 2;
    return doData.revolt ? !right : right;
}

void HeroShadowView::setRageBarNumber(int n)
{
    // Above 3 one looping animation stands in for the pips. It is made once and kept, so going
    // from 4 to 5 does not restart it.
    if (n > 3) {
        if (!m_rageAnimation) {
            m_rageAnimation = engine::Sprite::create();
            m_rageAnimation->setName("rageAnimation");
            m_rageAnimation->setAnchorPoint({0, 0.5f});
            m_rageAnimation->setPosition(m_rageBar->getPosition());
            m_rageAnimation->runAction(
                engine::RepeatForever::create(display::newAnimation("animation/rage_animation.plist", kRageFrame)));
            addChild(m_rageAnimation);
        }
        for (const auto& pip : m_pips)
            pip->setVisible(false);
        return;
    }
    // Back at 3 or less the animation is dropped, and the reset lets a later rise build a new one.
    // With n at 2 the first two pips show; zero or less hides them all.
    if (m_rageAnimation) {
        m_rageAnimation->removeFromParent();
        m_rageAnimation.reset();
    }
    for (int i = 0; i < kRagePips; ++i)
        m_pips[i]->setVisible(i < n);
}

// ActOn aims the fade at the plate, so the action can be run on another node. Hide follows the
// fade, so showing the plate again takes more than restoring its opacity.
std::shared_ptr<engine::FiniteTimeAction> HeroShadowView::fadeOutExtInfoAction(float t) const
{
    return engine::ActOn::create(m_sprite->extInfo(),
                                 engine::Sequence::create({engine::FadeOut::create(t), engine::Hide::create()}));
}

std::shared_ptr<engine::FiniteTimeAction> HeroShadowView::bloodProgressAction(float t, float percent) const
{
    return m_sprite->bloodProgressAction(t, percent);
}

// The hp bar gets a fade of its own, started when this action plays and not when it is built.
// Stopping this action later does not stop the bar's fade.
std::shared_ptr<engine::FiniteTimeAction> HeroShadowView::fadeOut(float t)
{
    return engine::Spawn::create(
        {engine::FadeOut::create(t),
         engine::Call::create(engine::weakly(m_sprite.get(), [t](HeroSprite& sprite) { sprite.fadeOutBlood(t); }))});
}

std::shared_ptr<engine::FiniteTimeAction> HeroShadowView::fadeIn(float t)
{
    return engine::Spawn::create(
        {engine::FadeIn::create(t),
         engine::Call::create(engine::weakly(m_sprite.get(), [t](HeroSprite& sprite) { sprite.fadeInBlood(t); }))});
}

// Each step back undoes its step out: 8 degrees and 30 units are taken off again, and 0.95 times
// 1/0.95 is 1. The steps are relative, so the node returns to where the hit found it, which need
// not be its rest. The phases last 0.14 and 0.12 before Time converts them, the second being as
// long as its longest part. Each call makes a fresh Recoil for its own action.
std::shared_ptr<engine::FiniteTimeAction> HeroShadowView::injuredAction()
{
    const float side = m_hero->isEnemy() ? 1.0f : -1.0f;   // the right team recoils right and clockwise
    auto recoil = std::make_shared<Recoil>();
    // The recoil may run inside another node's action tree, which can outlive this node.
    auto start = engine::Call::create(engine::weakly(this, [recoil](HeroShadowView& self) {
        // A recoil that begins while another is under way gives back what that one found.
        const Recoil* underWay = nullptr;
        // The list holds weak pointers only, so recoils whose actions are gone are swept out here
        // and it cannot grow without end.
        std::erase_if(self.m_recoils, [](const std::weak_ptr<Recoil>& r) { return r.expired(); });
        for (const auto& entry : self.m_recoils)
            if (const auto other = entry.lock(); other && other->running)
                underWay = other.get();
        // With z at 5, the first recoil stores 5 and sets -1. A second one starting now takes 5
        // from the first; reading the node would give -1 and leave it there for good.
        recoil->z = underWay ? underWay->z : self.getLocalZOrder();
        recoil->running = true;
        self.m_recoils.push_back(recoil);
        self.setLocalZOrder(kRecoilZ);
    }));
    // The end runs even when this node is gone: the recoil is over either way.
    const std::weak_ptr<Node> weak = weak_from_this();
    // The call shares ownership of the recoil, so clearing the flag works without the node; only
    // the z needs the node alive.
    auto finish = engine::Call::create([weak, recoil] {
        recoil->running = false;
        if (const auto node = weak.lock())
            node->setLocalZOrder(recoil->z);
    });
    return engine::Sequence::create(
        {start,
         engine::Spawn::create({engine::RotateBy::create(Time(kRecoilOut), side * kRecoilAngle),
                                engine::MoveBy::create(Time(kRecoilOut), {side * kRecoilShift, 0}),
                                engine::ScaleBy::create(Time(kRecoilOut), kRecoilScale)}),
         engine::Spawn::create({engine::RotateBy::create(Time(kTurnBack), -side * kRecoilAngle),
                                engine::MoveBy::create(Time(kMoveBack), {-side * kRecoilShift, 0}),
                                engine::ScaleBy::create(Time(kScaleBack), 1 / kRecoilScale)}),
         finish});
}

// Does nothing once the layer is gone, or when the combatant has no slot id.
void HeroShadowView::removeCurrentSuperNode()
{
    if (const auto layer = superAniNode.lock())
        HeroId::removeMarked(*layer, heroId());
}

// A width of 100 at scale -1.5 gives 150 + 50 = 200, which is 25 beyond the shown edge on either
// side. fabs keeps a mirrored node's size positive, and the position can serve as the centre
// because init anchors the node at its middle.
engine::Rect HeroShadowView::getBoundingBox() const
{
    const engine::Size size = getContentSize();
    const float w = size.width * std::fabs(getScaleX()) + kBoxMargin;
    const float h = size.height * std::fabs(getScaleY()) + kBoxMargin;
    const engine::Vec2 centre = getPosition();
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

void HeroShadowView::setShadowOffset(float /*x*/, float /*y*/) {}
