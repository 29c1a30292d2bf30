#include "quillkit/alert/PresentView.h"

#include "engine/core/Director.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "quillkit/display/DisplayScreen.h"

PresentView::PresentView(std::shared_ptr<engine::Node> view)
    : LayerColor({0, 0, 0, 127}, display::size()), m_view(std::move(view))
{
}

void PresentView::init()
{
    if (m_view) {
        const engine::Size size = getContentSize();
        m_view->setAnchorPoint({0.5f, 0.5f});
        m_view->setPosition(size.width / 2, size.height / 2);
        addChild(m_view);
    }
    m_listener = engine::EventListenerTouchOneByOne::create();
    m_listener->setSwallowTouches(true);
    m_listener->onTouchBegan = [](const engine::Touch&) { return true; };
    if (auto* director = engine::Director::instance())
        director->getEventDispatcher().addEventListenerWithSceneGraphPriority(m_listener, this);
}
