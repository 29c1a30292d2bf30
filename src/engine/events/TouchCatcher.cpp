#include "engine/events/TouchCatcher.h"

#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"

namespace engine {

std::shared_ptr<TouchListener> TouchCatcher::attach(Node& node, std::function<void(const Touch&)> onEnded)
{
    auto* runtime = Runtime::instance();
    if (!runtime)
        return nullptr;
    auto listener = TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](const Touch&) { return true; };
    listener->onTouchEnded = std::move(onEnded);
    runtime->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, &node);
    return listener;
}

} // namespace engine
