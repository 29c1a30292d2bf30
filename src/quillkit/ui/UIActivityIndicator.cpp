/*
 * Shows a spinner after a delay and can block touches while it is visible. startAni puts the wait
 * on the indicator node, and when it ends the node is shown, its pictures start turning and the
 * swallow setting takes effect. stopAni undoes all of this at any stage. Both work on the node and
 * listener made in init, which must run first.
 */
#include "quillkit/ui/UIActivityIndicator.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Runtime.h"
#include "engine/events/TouchListener.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayScreen.h"

namespace {

constexpr const char* kFront = "indicator/loading_blue_00.png";
constexpr const char* kBack = "indicator/loading_11_00.png";

}  // namespace

void UIActivityIndicator::init()
{
    const engine::Size screen = display::size();
    setContentSize(screen);

    indicator = Node::create<Node>();
    indicator->setName("indicator");
    indicator->setPosition(screen.width / 2 + 2, screen.height / 2 - 2);
    indicator->setVisible(false);
    auto back = engine::Sprite::create(kBack);
    back->setPosition(4, -4);
    indicator->addChild(back);
    indicator->addChild(engine::Sprite::create(kFront));
    addChild(indicator);

    listener = engine::TouchListener::create();
    listener->setSwallowTouches(false);
    // Claims every touch, so that switching the swallow flag alone decides whether others below
    // get it too.
    listener->onTouchBegan = [](const engine::Touch&) { return true; };
    if (auto* runtime = engine::Runtime::instance())
        runtime->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}

void UIActivityIndicator::startAni(bool swallow)
{
    // Clears an earlier wait or spin first; otherwise a second start would stack rotations on the
    // pictures and they would turn faster.
    stopAni();
    auto show = engine::Call::create([this, swallow] {
        indicator->setVisible(true);
        spin();
        setSwallowTouches(swallow);
    });
    indicator->runAction(engine::Sequence::create({engine::Delay::create(kShowDelay), show}));   // stopAni cancels it
}

void UIActivityIndicator::stopAni()
{
    indicator->stopAllActions();
    // The turning actions run on the pictures themselves, so stopping those of the parent node
    // does not end them.
    for (const auto& picture : indicator->getChildren())
        picture->stopAllActions();
    indicator->setVisible(false);
    setSwallowTouches(false);
}

void UIActivityIndicator::setSwallowTouches(bool swallow)
{
    listener->setSwallowTouches(swallow);
}

bool UIActivityIndicator::isSpinnerShown() const
{
    return indicator->isVisible();
}

bool UIActivityIndicator::isSwallowingTouches() const
{
    return listener->isSwallowTouches();
}

void UIActivityIndicator::spin()
{
    // Each picture needs its own action object, as an action runs on a single target.
    for (const auto& picture : indicator->getChildren())
        picture->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, 360)));
}
