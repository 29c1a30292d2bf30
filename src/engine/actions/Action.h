#pragma once
#include <memory>

namespace engine {

class Node;

// Something a node does over time. An action runs on one node at a time: running
// one that is already busy elsewhere runs a copy of it. Composite actions check
// after each part whether they were stopped meanwhile (a part may stop its own node).
class Action {
public:
    static constexpr int kInvalidTag = -1;

    virtual ~Action() = default;

    virtual void startWithTarget(Node* target) { m_target = target; }
    virtual void step(float dt) = 0;
    virtual void stop() { m_target = nullptr; }
    [[nodiscard]] virtual bool isDone() const = 0;

    [[nodiscard]] virtual std::shared_ptr<Action> clone() const = 0;
    // The action played backwards; null for actions that only know an end value.
    [[nodiscard]] virtual std::shared_ptr<Action> reverse() const { return nullptr; }

    [[nodiscard]] Node* getTarget() const { return m_target; }
    [[nodiscard]] int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    // A copy of a leaf action, not started: its parameters and tag, no target.
    template <class T>
    static std::shared_ptr<T> freshCopy(const T& self)
    {
        auto copy = std::make_shared<T>(self);
        copy->m_target = nullptr;
        return copy;
    }

    Node* m_target = nullptr;
    int m_tag = kInvalidTag;
};

} // namespace engine
