#pragma once
#include <cstdint>

namespace engine {

class Node;

enum class ListenerType { TouchOneByOne, Keyboard, Custom };

// Base of the listeners that the event dispatcher calls. A listener is either bound
// to a node (asked in drawing order, and only while the node is in the running scene)
// or has a fixed priority (asked before the node-bound ones, lower value first).
class Listener {
public:
    explicit Listener(ListenerType type) : m_type(type) {}
    virtual ~Listener() = default;
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    [[nodiscard]] ListenerType getType() const { return m_type; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    [[nodiscard]] bool isEnabled() const { return m_enabled; }

    [[nodiscard]] bool isRegistered() const { return m_registered; }
    [[nodiscard]] Node* getOwner() const { return m_owner; }
    [[nodiscard]] bool hasFixedPriority() const { return !m_owner; }
    [[nodiscard]] int getFixedPriority() const { return m_priority; }

private:
    friend class EventDispatcher;

    ListenerType m_type;
    bool m_enabled = true;
    bool m_registered = false;
    Node* m_owner = nullptr;
    int m_priority = 0;
    uint64_t m_order = 0;                         // registration stamp: ties of equal priority
};

} // namespace engine
