#pragma once
#include <memory>

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// Runs an action a number of times in a row, restarting it from the node's state
// each time (a move by an offset goes on moving).
class Repeat : public FiniteTimeAction {
public:
    Repeat(std::shared_ptr<FiniteTimeAction> inner, unsigned times);
    static std::shared_ptr<Repeat> create(std::shared_ptr<FiniteTimeAction> inner, unsigned times)
    {
        return std::make_shared<Repeat>(std::move(inner), times);
    }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    [[nodiscard]] std::shared_ptr<Action> clone() const override;
    [[nodiscard]] std::shared_ptr<Action> reverse() const override;

private:
    std::shared_ptr<FiniteTimeAction> m_inner;
    unsigned m_times;
    unsigned m_done = 0;
};

} // namespace engine
