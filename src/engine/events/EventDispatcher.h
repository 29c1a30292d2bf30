#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/events/NamedEvent.h"
#include "engine/events/Listener.h"
#include "engine/events/KeyCode.h"
#include "engine/events/Touch.h"

namespace engine {

class NamedEventListener;
class TouchListener;
class Node;
class Scene;

// Delivers touches, keys, typed text and custom events, synchronously. Fixed-priority
// listeners are asked first (lower value first, ties in the order added); then the
// node-bound ones of the running scene, the node drawn last first, several listeners
// of one node in the order added. Node-bound listeners of nodes that are not running
// in the running scene are skipped. Visibility filters nothing: a handler checks
// whether its node can be seen itself.
//
// Dispatch walks a snapshot: a listener added meanwhile waits for the next event, and
// a listener removed meanwhile (or whose node left the scene) gets nothing more. The
// owner node and the listener are held while their callback runs.
class EventDispatcher {
public:
    using SceneProvider = std::function<Scene*()>;

    explicit EventDispatcher(SceneProvider runningScene);
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListenerWithSceneGraphPriority(const std::shared_ptr<Listener>& listener, Node* node);
    void addEventListenerWithFixedPriority(const std::shared_ptr<Listener>& listener, int priority);
    std::shared_ptr<NamedEventListener> addCustomEventListener(const std::string& name,
                                                                std::function<void(const NamedEvent&)> callback,
                                                                int priority = 1);
    void removeEventListener(const std::shared_ptr<Listener>& listener);
    void removeCustomEventListeners(const std::string& name);
    void removeEventListenersForNode(const Node* node);
    void removeAllEventListeners();

    void dispatchCustomEvent(const std::string& name, std::any userData = {});
    void dispatchTouch(TouchPhase phase, Vec2 location);
    void cancelTouch();                           // sends cancelled to the claimants of an active touch
    void dispatchKey(KeyCode key, bool pressed);
    void dispatchTextInput(const std::string& text);
    void dispatchTextEditing(const std::string& composition, int cursor);

    [[nodiscard]] bool isTouchActive() const { return m_touchActive; }
    [[nodiscard]] const Touch& currentTouch() const { return m_touch; }
    [[nodiscard]] size_t listenerCount() const;

private:
    using ListenerPtr = std::shared_ptr<Listener>;

    [[nodiscard]] std::vector<ListenerPtr> collect(ListenerType type, const std::string* eventName) const;
    [[nodiscard]] bool isLive(const Listener& listener, const Scene* running) const;
    template <class F>
    void forEachLive(const std::vector<ListenerPtr>& listeners, F&& call);
    void dispatchToClaimants(TouchPhase phase);

    SceneProvider m_runningScene;
    std::vector<ListenerPtr> m_fixed;             // sorted by priority, then by order added
    std::unordered_map<const Node*, std::vector<ListenerPtr>> m_byNode;
    size_t m_nodeBound[3] = {0, 0, 0};            // node-bound listeners of each type
    uint64_t m_nextOrder = 1;

    Touch m_touch;
    int m_nextTouchId = 0;
    bool m_touchActive = false;
    std::vector<std::shared_ptr<TouchListener>> m_claimants;   // in the order they claimed
};

} // namespace engine
