/*
 * Turns touches into button clicks through a listener whose lambdas share the tracking and
 * highlight flags. A touch accepted at its start sets both, moves update the highlight, and the
 * end or a cancel clears them; an end inside the button runs the handlers. Disabling the button or
 * leaving through onExit clears the flags too, so a later release of that touch does nothing.
 */
#include "engine/menu/PictureButton.h"

#include "engine/core/Runtime.h"
#include "engine/events/TouchListener.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/ScrollView.h"

namespace engine {

std::shared_ptr<PictureButton> PictureButton::create(std::shared_ptr<Node> background)
{
    auto button = Node::create<PictureButton>();
    button->setBackground(std::move(background));
    return button;
}

std::shared_ptr<PictureButton> PictureButton::create(const std::string& pictureFile)
{
    return create(Sprite::create(pictureFile));
}

PictureButton::PictureButton()
{
    setAnchorPoint({0.5f, 0.5f});
}

// m_listener is null until this has run, so the swallow setter and getter may be called only
// afterwards.
void PictureButton::init()
{
    m_listener = TouchListener::create();
    m_listener->setSwallowTouches(true);
    m_listener->onTouchBegan = [this](const Touch& t) {
        if (!m_enabled || !isVisibleOnScreen() || !isInside(t.getLocation()))
            return false;
        m_tracking = m_highlighted = true;
        return true;
    };
    m_listener->onTouchMoved = [this](const Touch& t) {
        if (m_tracking)
            m_highlighted = isInside(t.getLocation());
    };
    m_listener->onTouchEnded = [this](const Touch& t) {
        if (!m_tracking)
            return;
        // Cleared before the handlers run, so they see a button that is no longer highlighted.
        m_tracking = m_highlighted = false;
        if (!m_enabled || !isInside(t.getLocation()))
            return;
        const auto keep = shared_from_this();    // a handler may remove the button
        const auto handlers = m_touchUpInside;   // and may add or clear handlers
        for (const auto& handler : handlers)
            if (handler)
                handler(*this);
    };
    m_listener->onTouchCancelled = [this](const Touch&) { m_tracking = m_highlighted = false; };
    if (Runtime* runtime = Runtime::instance())
        runtime->getEventDispatcher().addEventListenerWithSceneGraphPriority(m_listener, this);
}

void PictureButton::onExit()
{
    m_tracking = m_highlighted = false;
}

void PictureButton::setBackground(std::shared_ptr<Node> background)
{
    // The old background goes first because getBackground looks it up by name. Passing the current
    // background again also works: the parameter keeps it alive through the removal.
    removeChildByName(kBackgroundName);
    if (!background) {
        setContentSize({});
        return;
    }
    const Size size = background->getContentSize();
    background->setAnchorPoint({0.5f, 0.5f});
    background->setPosition(size.width / 2, size.height / 2);
    setContentSize(size);
    addChild(std::move(background), -1, kBackgroundName);
}

void PictureButton::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!enabled)
        m_tracking = m_highlighted = false;
}

void PictureButton::setSwallowTouches(bool swallow)
{
    m_listener->setSwallowTouches(swallow);
}

bool PictureButton::isSwallowTouches() const
{
    return m_listener->isSwallowTouches();
}

bool PictureButton::isInside(Vec2 worldPoint) const
{
    // The rectangle is in the button's own space, so the world point is converted first; a 100 by
    // 40 button tests against (0, 0) to (100, 40) whatever its scale or rotation.
    const Size size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint)) &&
           ScrollView::isPointVisibleThroughViews(*this, worldPoint);
}

} // namespace engine
