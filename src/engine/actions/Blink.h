#pragma once
#include <memory>

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// Blinks the node `times` times over the duration; afterwards (or when stopped) the
// node's visibility is what it was at the start.
class Blink : public FiniteTimeAction {
public:
    Blink(float duration, int times) : FiniteTimeAction(duration), m_times(times) {}
    static std::shared_ptr<Blink> create(float duration, int times) { return std::make_shared<Blink>(duration, times); }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    [[nodiscard]] std::shared_ptr<Action> clone() const override { return freshCopy(*this); }
    [[nodiscard]] std::shared_ptr<Action> reverse() const override { return freshCopy(*this); }

private:
    int m_times;
    bool m_originalVisible = true;
};

} // namespace engine
