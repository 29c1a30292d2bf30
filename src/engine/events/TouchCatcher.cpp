/*
 * Attaches touch-claiming listeners to nodes and remembers them in one process-wide list, which
 * live() reads. The list holds weak pointers, so it keeps no listener alive; registration with the
 * dispatcher does that. It takes no lock, so calls belong on one thread.
 */
#include "engine/events/TouchCatcher.h"

#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<std::weak_ptr<TouchListener>>& attached()
{
    static std::vector<std::weak_ptr<TouchListener>> listeners;
    return listeners;
}

} // namespace

std::shared_ptr<TouchListener> TouchCatcher::attach(Node& node, std::function<void(const Touch&)> onEnded)
{
    auto* runtime = Runtime::instance();
    if (!runtime)
        return nullptr;
    auto listener = TouchListener::create();
    listener->setSwallowTouches(true);
    // Claiming at Began is what brings the touch's end to onEnded.
    listener->onTouchBegan = [](const Touch&) { return true; };
    listener->onTouchEnded = std::move(onEnded);
    runtime->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, &node);
    auto& listeners = attached();
    // Drops the entries that died or were unregistered on each attach, so the list does not grow
    // with every catcher ever made.
    std::erase_if(listeners, [](const std::weak_ptr<TouchListener>& weak) {
        const auto held = weak.lock();
        return !held || !held->isRegistered();
    });
    listeners.push_back(listener);
    return listener;
}

std::vector<std::shared_ptr<TouchListener>> TouchCatcher::live()
{
    std::vector<std::shared_ptr<TouchListener>> found;
    for (const auto& weak : attached())
        if (auto listener = weak.lock(); listener && listener->isRegistered() && listener->getOwner())
            found.push_back(std::move(listener));
    return found;
}

} // namespace engine
