#include "app/core/AppScene.h"

#include "engine/core/Director.h"
#include "engine/events/EventListenerTouchOneByOne.h"

namespace {

constexpr const char* kShowTimer = "indicatorShow";

}  // namespace

void AppScene::init()
{
    m_indicator = Node::create<Node>();
    m_indicator->setName("indicator");
    m_indicator->setVisible(false);
    addChild(m_indicator, kIndicatorDepth);

    m_listener = engine::EventListenerTouchOneByOne::create();
    m_listener->setSwallowTouches(true);
    m_listener->onTouchBegan = [this](const engine::Touch&) { return m_swallow && isIndicatorShown(); };
    if (auto* director = engine::Director::instance())
        director->getEventDispatcher().addEventListenerWithSceneGraphPriority(m_listener, m_indicator.get());
}

void AppScene::startIndicator(bool swallow)
{
    m_swallow = swallow;
    m_indicator->setVisible(false);
    scheduleOnce([this](float) { m_indicator->setVisible(true); }, kShowDelay, kShowTimer);
}

void AppScene::stopIndicator()
{
    unschedule(kShowTimer);
    m_indicator->setVisible(false);
}

bool AppScene::isIndicatorShown() const
{
    return m_indicator->isVisible();
}

std::shared_ptr<AppScene> createScene(const std::shared_ptr<engine::Node>& layer)
{
    auto scene = engine::Node::create<AppScene>();
    if (layer)
        scene->addChild(layer);
    return scene;
}
