/*
 * Turns the touches of one listener into selecting and activating menu items. A touch that begins
 * on an item starts tracking, moves change the selection, and the release activates what is still
 * selected. m_tracking marks the claimed touch, and m_dragged one that was given up to scrolling.
 */
#include "engine/menu/Menu.h"

#include "engine/core/Runtime.h"
#include "engine/events/TouchListener.h"
#include "engine/menu/MenuItem.h"
#include "engine/views/ScrollView.h"

namespace engine {

std::shared_ptr<Menu> Menu::create(const std::vector<std::shared_ptr<MenuItem>>& items)
{
    auto menu = Node::create<Menu>();
    for (const auto& item : items)
        if (item)
            menu->addChild(item);
    return menu;
}

void Menu::init()
{
    m_listener = TouchListener::create();
    m_listener->setSwallowTouches(true);
    // The callbacks hold a bare this, so they may run only while the menu exists. The swallow
    // accessors need m_listener, so init() has to come before them.
    m_listener->onTouchBegan = [this](const Touch& t) { return touchBegan(t); };
    m_listener->onTouchMoved = [this](const Touch& t) { touchMoved(t); };
    m_listener->onTouchEnded = [this](const Touch& t) { touchEnded(t); };
    m_listener->onTouchCancelled = [this](const Touch&) { touchCancelled(); };
    if (Runtime* runtime = Runtime::instance())
        runtime->getEventDispatcher().addEventListenerWithSceneGraphPriority(m_listener, this);
}

void Menu::onExit()
{
    touchCancelled();
}

void Menu::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!enabled)
        touchCancelled();
}

void Menu::setSwallowTouches(bool swallow)
{
    m_listener->setSwallowTouches(swallow);
}

bool Menu::isSwallowTouches() const
{
    return m_listener->isSwallowTouches();
}

std::shared_ptr<MenuItem> Menu::itemAt(Vec2 worldPoint) const
{
    if (!ScrollView::isPointVisibleThroughViews(*this, worldPoint))
        return nullptr;
    // Item boxes lie in the menu's space, so the world point is converted before the test.
    const Vec2 local = convertToNodeSpace(worldPoint);
    const auto& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {   // the topmost item first
        auto item = std::dynamic_pointer_cast<MenuItem>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->getBoundingBox().containsPoint(local))
            return item;
    }
    return nullptr;
}

void Menu::select(std::shared_ptr<MenuItem> item)
{
    // Moves within one item stop here, so selected() is not called again for each.
    if (item == m_selected)
        return;
    if (m_selected)
        m_selected->unselected();
    m_selected = std::move(item);
    if (m_selected)
        m_selected->selected();
}

bool Menu::touchBegan(const Touch& touch)
{
    // While one touch is tracked, a second finger is refused.
    if (!m_enabled || m_tracking || !isVisibleOnScreen())
        return false;
    auto item = itemAt(touch.getLocation());
    if (!item)
        return false;
    m_tracking = true;
    m_dragged = false;
    m_touchStart = touch.getLocation();
    select(std::move(item));
    return true;
}

void Menu::touchMoved(const Touch& touch)
{
    if (!m_tracking || m_dragged)
        return;
    if (!isSwallowTouches() && touch.getLocation().distance(m_touchStart) > ScrollView::kDragThreshold) {
        m_dragged = true;                         // the list below scrolls; this touch taps nothing
        select(nullptr);
        return;
    }
    // Sliding off every item selects nothing, and sliding back on selects again.
    select(itemAt(touch.getLocation()));
}

void Menu::touchEnded(const Touch& touch)
{
    if (!m_tracking)
        return;
    m_tracking = false;
    // The release point is tested afresh, as it may differ from the last move. If another item
    // lies there, neither is activated.
    if (!m_dragged && m_selected && itemAt(touch.getLocation()) != m_selected)
        select(nullptr);                          // released beside the item
    // The selection is cleared before activate(), so a callback that disables the menu finds
    // nothing left to undo. The local pointer keeps the item alive through the call.
    auto item = std::move(m_selected);
    m_selected = nullptr;
    if (!item)
        return;
    item->unselected();
    item->activate();
}

void Menu::touchCancelled()
{
    // Harmless without a touch, as select(nullptr) then returns at once; onExit and setEnabled
    // rely on this.
    m_tracking = false;
    select(nullptr);
}

} // namespace engine
