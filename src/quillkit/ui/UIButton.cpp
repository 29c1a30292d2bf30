/*
 * Turns touches into clicks and long presses. The listener that init registers feeds touchBegan,
 * touchMoved and then touchEnded or touchCancelled; touchBegan stores the start point and the
 * resting scale, and the later steps judge and undo the press from those. Scale actions share
 * kScaleActionTag, so a new one replaces the old, and m_isRuningAni refuses touches while a click
 * waits for its shrink-back. The long press runs beside this on a timer, and its state 0 is
 * reported only after a state 1.
 */
#include "quillkit/ui/UIButton.h"

#include "engine/actions/Call.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Runtime.h"
#include "engine/events/TouchListener.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplaySound.h"

namespace {

constexpr const char* kStillPressTimer = "stillPreddHandle";

}  // namespace

std::shared_ptr<UIButton> UIButton::create(const engine::Rect& rect, Callback callback, UIButtonOptions options,
                                           StillPressedCallback stillPressed)
{
    auto button = Node::create<UIButton>(std::move(callback), std::move(options), std::move(stillPressed));
    button->setPosition(rect.origin);
    button->setContentSize(rect.size);
    // The constructor does not know the rect, so the pressed-state node is centred here: in a 200
    // by 80 button it stands at (100, 40).
    if (const auto& selected = button->getSelectdSprite())
        selected->setPosition(rect.size.width / 2, rect.size.height / 2);
    return button;
}

std::shared_ptr<UIButton> UIButton::newButton(const std::string& file, Callback callback, UIButtonOptions options,
                                              engine::Size expectedSize)
{
    return newButtonWithNode(engine::Sprite::create(file, expectedSize), std::move(callback), std::move(options));
}

std::shared_ptr<UIButton> UIButton::newButtonWithNode(std::shared_ptr<engine::Node> node, Callback callback,
                                                      UIButtonOptions options)
{
    const engine::Size size = node ? node->getBoundingBox().size : engine::Size{};
    auto button = create({0, 0, size.width, size.height}, std::move(callback), std::move(options));
    // touchBegan grows only a button anchored at exactly its centre, so without this anchor the
    // press would show no growth.
    button->setAnchorPoint({0.5f, 0.5f});
    if (node) {
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(size.width / 2, size.height / 2);
        button->addChild(node);
        button->bgSprite = std::move(node);
    }
    return button;
}

UIButton::UIButton(Callback callback, UIButtonOptions options, StillPressedCallback stillPressed)
    : m_callback(std::move(callback)),
      m_stillPreddCallback(std::move(stillPressed)),
      m_scaleAble(options.scaleAble),
      m_swallowTouches(options.swallowTouches),
      m_selectdSprite(std::move(options.selectdSprite)),
      m_ableUseBox(std::move(options.ableBox))
{
}

UIButton::~UIButton() = default;

void UIButton::init()
{
    if (m_selectdSprite) {
        m_selectdSprite->setVisible(false);
        addChild(m_selectdSprite, -1);
    }
    m_touchListener = engine::TouchListener::create();
    m_touchListener->setSwallowTouches(m_swallowTouches);
    m_touchListener->onTouchBegan = [this](const engine::Touch& touch) { return touchBegan(touch); };
    m_touchListener->onTouchMoved = [this](const engine::Touch& touch) { touchMoved(touch); };
    m_touchListener->onTouchEnded = [this](const engine::Touch& touch) { touchEnded(touch); };
    m_touchListener->onTouchCancelled = [this](const engine::Touch&) { touchCancelled(); };
    if (auto* runtime = engine::Runtime::instance())
        runtime->getEventDispatcher().addEventListenerWithSceneGraphPriority(m_touchListener, this);
}

void UIButton::setNextResponse(bool swallow)
{
    // The listener is made in init, so this must not be called earlier.
    m_swallowTouches = swallow;
    m_touchListener->setSwallowTouches(swallow);
}

// A point must pass three tests: the clip box, the visibility of the button and its ancestors, and
// the button's own box. Bounding boxes are in the parent's coordinates, hence the conversions. A
// clip box that no longer exists is skipped, not counted as a miss.
bool UIButton::hits(engine::Vec2 worldPoint) const
{
    if (const auto box = m_ableUseBox.lock()) {
        const engine::Node* boxParent = box->getParent();
        const engine::Vec2 inBoxParent = boxParent ? boxParent->convertToNodeSpace(worldPoint) : worldPoint;
        if (!box->getBoundingBox().containsPoint(inBoxParent))
            return false;
    }
    // A button of a hidden panel takes no touch, though it is itself visible.
    for (const engine::Node* node = this; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    const engine::Vec2 inParent = getParent() ? getParent()->convertToNodeSpace(worldPoint) : worldPoint;
    return getBoundingBox().containsPoint(inParent);
}

bool UIButton::touchBegan(const engine::Touch& touch)
{
    m_startPos = touch.getLocation();
    if (!m_touchEnabled || m_isRuningAni)
        return false;
    // Back to the resting scale before it is measured below. A press during a shrink-back might
    // find the scale at 1.06; stored as the rest, it would grow to 1.166 and settle at 1.06,
    // drifting further each time. With the reset it reads 1.0 and grows to 1.1.
    if (!m_selectdSprite) {
        if (m_defaultScale)
            setScale(m_defaultScale->x, m_defaultScale->y);
    } else if (!isAni) {
        m_selectdSprite->setVisible(false);
    }
    m_defaultScale = engine::Vec2{getScaleX(), getScaleY()};

    // Tested after the reset, so the box is that of the resting button and not of one still grown.
    if (!hits(touch.getLocation()))
        return false;

    if (m_selectdSprite) {
        showSelected(true);
    } else if (m_scaleAble == 1 && getAnchorPoint() == engine::Vec2{0.5f, 0.5f}) {
        scaleTo(m_defaultScale->x * scaleByValue, m_defaultScale->y * scaleByValue);
    }
    if (m_stillPreddCallback) {
        m_isStillPressd = false;
        clearStillPreddHandle();
        scheduleOnce([this](float) { exeStllPresssHandleCallback(1); }, kStillPressDelay, kStillPressTimer);
    }
    return true;
}

void UIButton::touchMoved(const engine::Touch& touch)
{
    // Judged anew on each move, so a finger that comes back cancels the drag. From (100, 100), a
    // move to (110, 110) is 14.1 units and still a click; (111, 111) is 15.6 and a drag.
    m_isDrag = m_startPos && m_startPos->distance(touch.getLocation()) > kDragDistance;
}

void UIButton::touchEnded(const engine::Touch& /*touch*/)
{
    const auto keepAlive = shared_from_this();   // the callback may remove the button
    showSelected(false);
    // Must be read before the resets below: endStillPress clears m_isStillPressd, and a long press
    // would then count as a click too.
    const bool click = !m_isDrag && m_callback && isVisible() && m_touchEnabled && getParent() &&
                       getParent()->isVisible() && !m_isStillPressd;
    if (click && m_scaleAble == 1) {
        m_isRuningAni = true;
        stopActionByTag(kScaleActionTag);
        const engine::Vec2 rest = m_defaultScale.value_or(engine::Vec2{getScaleX(), getScaleY()});
        auto action = engine::Sequence::create({engine::ScaleTo::create(kPressDuration, rest.x, rest.y),
                                                engine::Call::create([this] {
                                                    m_isRuningAni = false;
                                                    // Tested again because setCallback may have emptied
                                                    // it during the shrink-back.
                                                    if (m_callback)
                                                        m_callback(*this);
                                                })});
        action->setTag(kScaleActionTag);
        runAction(action);
    } else if (click) {
        m_callback(*this);
    } else {
        shrinkBack();
    }
    m_isDrag = false;
    if (m_stillPreddCallback)
        endStillPress();
    if (m_buttonSound)
        display::Sound(display::SOUND_PATH_CLICK);
    m_startPos.reset();
}

void UIButton::touchCancelled()
{
    const auto keepAlive = shared_from_this();
    shrinkBack();
    showSelected(false);
    m_isDrag = false;
    m_startPos.reset();
    m_isRuningAni = false;
    if (m_stillPreddCallback)
        endStillPress();
}

void UIButton::onExit()
{
    stopActionByTag(kScaleActionTag);   // a pending click dies with its scene
    if (m_defaultScale)
        setScale(m_defaultScale->x, m_defaultScale->y);
    showSelected(false);
    m_isDrag = false;
    m_startPos.reset();
    // The stopped action never reaches the Call that clears this flag; left set, it would make
    // touchBegan refuse touches when the button is shown again.
    m_isRuningAni = false;
    endStillPress();   // a held button taken off the screen must not keep its owner repeating
}

void UIButton::clearStillPreddHandle()
{
    unschedule(kStillPressTimer);
}

void UIButton::exeStllPresssHandleCallback(int state)
{
    if (state == 1) {
        clearStillPreddHandle();   // fires once per touch
        m_isStillPressd = true;
        if (m_stillPreddCallback)
            m_stillPreddCallback(1);
    } else if (m_isStillPressd) {
        // Cleared before the callback, so a callback that leads back into endStillPress does not
        // get a second 0.
        m_isStillPressd = false;
        if (m_stillPreddCallback)
            m_stillPreddCallback(0);
    }
}

void UIButton::endStillPress()
{
    clearStillPreddHandle();
    exeStllPresssHandleCallback(0);
}

void UIButton::scaleTo(float scaleX, float scaleY)
{
    stopActionByTag(kScaleActionTag);
    auto action = engine::ScaleTo::create(kPressDuration, scaleX, scaleY);
    action->setTag(kScaleActionTag);
    runAction(action);
}

void UIButton::shrinkBack()
{
    // Before the first touch there is no stored rest scale, and nothing has grown.
    if (m_defaultScale)
        scaleTo(m_defaultScale->x, m_defaultScale->y);
}

void UIButton::showSelected(bool shown)
{
    if (m_selectdSprite)
        m_selectdSprite->setVisible(shown);
}
