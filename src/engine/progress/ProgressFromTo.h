#pragma once
#include <memory>

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

class ProgressTimer;

// Runs a progress timer's percentage from one value to another; reversible.
// On any other node it does nothing.
class ProgressFromTo : public FiniteTimeAction {
public:
    ProgressFromTo(float duration, float from, float to) : FiniteTimeAction(duration), m_from(from), m_to(to) {}
    static std::shared_ptr<ProgressFromTo> create(float duration, float from, float to)
    {
        return std::make_shared<ProgressFromTo>(duration, from, to);
    }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] std::shared_ptr<Action> clone() const override { return freshCopy(*this); }
    [[nodiscard]] std::shared_ptr<Action> reverse() const override
    {
        return create(getDuration(), m_to, m_from);
    }

private:
    float m_from;
    float m_to;
    ProgressTimer* m_timer = nullptr;
};

} // namespace engine
