/*
 * Builds a black layer of the display's size at about half opacity; init() centres the given view
 * on it and registers a listener that claims and swallows touches.
 */
#include "quillkit/alert/PresentView.h"

#include "engine/core/Runtime.h"
#include "engine/events/TouchListener.h"
#include "quillkit/display/DisplayScreen.h"

PresentView::PresentView(std::shared_ptr<engine::Node> view)
    : ColorLayer({0, 0, 0, 127}, display::size()), m_view(std::move(view))
{
}

void PresentView::init()
{
    // A null view is accepted and leaves just the dim.
    if (m_view) {
        const engine::Size size = getContentSize();
        m_view->setAnchorPoint({0.5f, 0.5f});
        m_view->setPosition(size.width / 2, size.height / 2);
        addChild(m_view);
    }
    m_listener = engine::TouchListener::create();
    m_listener->setSwallowTouches(true);
    m_listener->onTouchBegan = [](const engine::Touch&) { return true; };
    if (auto* runtime = engine::Runtime::instance())
        runtime->getEventDispatcher().addEventListenerWithSceneGraphPriority(m_listener, this);
}
