#pragma once
#include <memory>

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

class ProgressTimer;

// Runs a progress timer's percentage from its value at the start to `percent`.
// On any other node it does nothing.
class ProgressTo : public FiniteTimeAction {
public:
    ProgressTo(float duration, float percent) : FiniteTimeAction(duration), m_to(percent) {}
    static std::shared_ptr<ProgressTo> create(float duration, float percent)
    {
        return std::make_shared<ProgressTo>(duration, percent);
    }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] std::shared_ptr<Action> clone() const override { return freshCopy(*this); }

private:
    float m_to;
    float m_from = 0;
    ProgressTimer* m_timer = nullptr;
};

} // namespace engine
