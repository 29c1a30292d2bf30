/*
 * Keeps listeners in two tables, a sorted list for fixed priorities and a map from node to
 * listeners, and calls them for each event. For keys, text, custom events and the start of a
 * touch, collect() copies the matching listeners in calling order, and isLive() tests each one
 * just before its callback, so callbacks can add or remove listeners during the walk. A touch also
 * has state: Began builds the list of claimants, and the later phases go to that list alone. The
 * listener's registered flag, its owner and the per-type counts must change together with the
 * tables.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>

#include "engine/core/CallbackGuard.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/events/NamedEventListener.h"
#include "engine/events/KeyListener.h"
#include "engine/events/TouchListener.h"

namespace engine {

EventDispatcher::EventDispatcher(SceneProvider runningScene) : m_runningScene(std::move(runningScene)) {}

EventDispatcher::~EventDispatcher()
{
    removeAllEventListeners();
}

// The node is stored as a raw pointer, both as map key and as owner, so
// removeEventListenersForNode() has to run before the node is destroyed. A listener that is
// already registered stays where it is.
void EventDispatcher::addEventListenerWithSceneGraphPriority(const std::shared_ptr<Listener>& listener,
                                                             Node* node)
{
    if (!listener || !node || listener->m_registered)
        return;
    listener->m_owner = node;
    listener->m_priority = 0;
    listener->m_registered = true;
    listener->m_order = m_nextOrder++;
    m_byNode[node].push_back(listener);
    ++m_nodeBound[static_cast<int>(listener->m_type)];
    node->markHasListeners();
}

void EventDispatcher::addEventListenerWithFixedPriority(const std::shared_ptr<Listener>& listener, int priority)
{
    if (!listener || listener->m_registered)
        return;
    listener->m_owner = nullptr;
    listener->m_priority = priority;
    listener->m_registered = true;
    listener->m_order = m_nextOrder++;
    // upper_bound finds the place behind equal priorities: adding 1 to 0, 1, 1, 5 inserts before
    // the 5, which keeps ties in the order added.
    const auto at = std::upper_bound(m_fixed.begin(), m_fixed.end(), priority,
                                     [](int p, const ListenerPtr& l) { return p < l->m_priority; });
    m_fixed.insert(at, listener);
}

std::shared_ptr<NamedEventListener> EventDispatcher::addCustomEventListener(
    const std::string& name, std::function<void(const NamedEvent&)> callback, int priority)
{
    auto listener = NamedEventListener::create(name, std::move(callback));
    addEventListenerWithFixedPriority(listener, priority);
    return listener;
}

void EventDispatcher::removeEventListener(const std::shared_ptr<Listener>& listener)
{
    if (!listener || !listener->m_registered)
        return;
    // A dispatch still walking its snapshot may hold this listener; the cleared flag is what makes
    // isLive() skip it.
    listener->m_registered = false;
    if (Node* owner = listener->m_owner) {
        listener->m_owner = nullptr;
        const auto it = m_byNode.find(owner);
        if (it == m_byNode.end())
            return;
        std::erase(it->second, listener);
        --m_nodeBound[static_cast<int>(listener->m_type)];
        if (it->second.empty())
            m_byNode.erase(it);
    } else {
        std::erase(m_fixed, listener);
    }
}

void EventDispatcher::removeCustomEventListeners(const std::string& name)
{
    std::vector<ListenerPtr> doomed = collect(ListenerType::Custom, &name);
    // collect() sees node-bound listeners of the running scene only; add the others.
    for (const auto& [node, listeners] : m_byNode)
        for (const auto& l : listeners)
            if (l->m_type == ListenerType::Custom &&
                static_cast<const NamedEventListener&>(*l).getEventName() == name)
                doomed.push_back(l);
    // Removal runs over this copy because it changes the tables. A listener found both ways is in
    // it twice; the second call finds it unregistered and returns.
    for (const auto& l : doomed)
        removeEventListener(l);
}

void EventDispatcher::removeEventListenersForNode(const Node* node)
{
    const auto it = m_byNode.find(node);
    if (it == m_byNode.end())
        return;
    for (const auto& l : it->second) {
        l->m_registered = false;
        l->m_owner = nullptr;
        --m_nodeBound[static_cast<int>(l->m_type)];
    }
    m_byNode.erase(it);
}

void EventDispatcher::removeAllEventListeners()
{
    for (const auto& l : m_fixed)
        l->m_registered = false;
    m_fixed.clear();
    // Each call erases the entry it is given, so the loop ends with an empty map.
    while (!m_byNode.empty())
        removeEventListenersForNode(m_byNode.begin()->first);
}

size_t EventDispatcher::listenerCount() const
{
    size_t n = m_fixed.size();
    for (const auto& [node, listeners] : m_byNode)
        n += listeners.size();
    return n;
}

std::vector<EventDispatcher::ListenerPtr> EventDispatcher::collect(ListenerType type,
                                                                   const std::string* eventName) const
{
    // The cast to NamedEventListener holds only for Custom listeners, so a name may be passed with
    // that type alone; a null name matches every listener of the type.
    const auto matches = [&](const Listener& l) {
        return l.m_type == type &&
               (!eventName || static_cast<const NamedEventListener&>(l).getEventName() == *eventName);
    };
    std::vector<ListenerPtr> out;
    for (const auto& l : m_fixed)
        if (matches(*l))
            out.push_back(l);

    Scene* running = m_runningScene ? m_runningScene() : nullptr;
    // Spares the walk through the whole scene when no node has a listener of this type.
    if (!running || m_nodeBound[static_cast<int>(type)] == 0)
        return out;
    std::vector<const Node*> drawOrder;
    running->forEachInDrawOrder([&](Node& n) {
        // The flag on the node saves a map lookup for nodes that never had a listener. The lookup
        // is still needed, since removal here does not reset the flag.
        if (n.hasListeners() && m_byNode.count(&n))
            drawOrder.push_back(&n);
    });
    for (auto node = drawOrder.rbegin(); node != drawOrder.rend(); ++node)   // drawn last, asked first
        for (const auto& l : m_byNode.at(*node))
            if (matches(*l))
                out.push_back(l);
    return out;
}

// A fixed-priority listener need only be registered and enabled; a node-bound one also needs its
// node running in the given scene.
bool EventDispatcher::isLive(const Listener& listener, const Scene* running) const
{
    if (!listener.m_registered || !listener.m_enabled)
        return false;
    const Node* owner = listener.m_owner;
    return !owner || (owner->isRunning() && owner->getScene() == running);
}

template <class F>
void EventDispatcher::forEachLive(const std::vector<ListenerPtr>& listeners, F&& call)
{
    for (const auto& l : listeners) {
        // Asked again for each listener, with the running scene fetched anew, because the callback
        // before may have removed or disabled it or changed the scene.
        if (!isLive(*l, m_runningScene ? m_runningScene() : nullptr))
            continue;
        // weak_from_this().lock() gives null for a node that no shared_ptr owns, where
        // shared_from_this() would throw.
        const auto keepOwner = l->m_owner ? l->m_owner->weak_from_this().lock() : nullptr;
        CallbackGuard::run([&] { call(*l); });
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& name, std::any userData)
{
    const NamedEvent event(name, std::move(userData));
    forEachLive(collect(ListenerType::Custom, &name),
                [&](Listener& l) { static_cast<NamedEventListener&>(l).invoke(event); });
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed)
{
    forEachLive(collect(ListenerType::Keyboard, nullptr), [&](Listener& l) {
        auto& keyboard = static_cast<KeyListener&>(l);
        const auto callback = pressed ? keyboard.onKeyPressed : keyboard.onKeyReleased;   // a copy: it may be replaced
        if (callback)
            callback(key);
    });
}

void EventDispatcher::dispatchTextInput(const std::string& text)
{
    forEachLive(collect(ListenerType::Keyboard, nullptr), [&](Listener& l) {
        if (const auto callback = static_cast<KeyListener&>(l).onTextInput)
            callback(text);
    });
}

void EventDispatcher::dispatchTextEditing(const std::string& composition, int cursor)
{
    forEachLive(collect(ListenerType::Keyboard, nullptr), [&](Listener& l) {
        if (const auto callback = static_cast<KeyListener&>(l).onTextEditing)
            callback(composition, cursor);
    });
}

void EventDispatcher::dispatchTouch(TouchPhase phase, Vec2 location)
{
    if (phase != TouchPhase::Began) {
        if (!m_touchActive)
            return;
        // A cancel leaves the touch at its last location and ignores the one passed in.
        if (phase != TouchPhase::Cancelled)
            m_touch.moveTo(location);
        dispatchToClaimants(phase);
        return;
    }
    // A new Began while a touch is active: the old claimants get their cancel before the id and
    // the list are reset.
    if (m_touchActive)
        cancelTouch();
    m_touch.begin(++m_nextTouchId, location);
    m_touchActive = true;
    m_claimants.clear();
    // A copy, so that each listener sees the touch as it began even when a callback dispatches
    // again and changes m_touch.
    const Touch touch = m_touch;
    for (const auto& l : collect(ListenerType::TouchOneByOne, nullptr)) {
        if (!isLive(*l, m_runningScene ? m_runningScene() : nullptr))
            continue;
        auto listener = std::static_pointer_cast<TouchListener>(l);
        // Without onTouchBegan a listener cannot claim, and so gets no later phase either.
        if (!listener->onTouchBegan)
            continue;
        const auto keepOwner = l->m_owner ? l->m_owner->weak_from_this().lock() : nullptr;
        bool claimed = false;
        const auto began = listener->onTouchBegan;                 // a copy: it may be replaced
        CallbackGuard::run([&] { claimed = began(touch); });
        if (!claimed)
            continue;
        m_claimants.push_back(listener);
        if (listener->isSwallowTouches())         // read after the callback: it may have changed it
            break;
    }
}

void EventDispatcher::cancelTouch()
{
    if (m_touchActive)
        dispatchToClaimants(TouchPhase::Cancelled);
}

void EventDispatcher::dispatchToClaimants(TouchPhase phase)
{
    const bool last = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    // The last phase takes the list away and marks the touch inactive before any callback runs, so
    // a callback that starts a new touch fills a fresh list. Moved walks a copy, since a callback
    // may change the list meanwhile.
    const auto claimants = last ? std::move(m_claimants) : m_claimants;
    if (last) {
        m_claimants.clear();
        m_touchActive = false;
    }
    const Touch touch = m_touch;
    for (const auto& listener : claimants) {
        if (!isLive(*listener, m_runningScene ? m_runningScene() : nullptr))
            continue;
        const auto callback = phase == TouchPhase::Moved ? listener->onTouchMoved
                               : phase == TouchPhase::Ended ? listener->onTouchEnded
                                                            : listener->onTouchCancelled;
        const auto keepOwner = listener->getOwner() ? listener->getOwner()->weak_from_this().lock() : nullptr;
        if (callback)
            CallbackGuard::run([&] { callback(touch); });
        if (listener->isSwallowTouches())         // read after every callback
            break;
    }
}

} // namespace engine
