/*
 * Lets time pass without touching the node: the base class counts the time and update() does
 * nothing. ActOn and EaseAction also use a zero-length one in place of a null inner action.
 */
#pragma once
#include <memory>

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// Waits; in a sequence, a pause between steps.
class Delay : public FiniteTimeAction {
public:
    explicit Delay(float duration) : FiniteTimeAction(duration) {}
    static std::shared_ptr<Delay> create(float duration) { return std::make_shared<Delay>(duration); }

    void update(float) override {}
    [[nodiscard]] std::shared_ptr<Action> clone() const override { return freshCopy(*this); }
    [[nodiscard]] std::shared_ptr<Action> reverse() const override { return freshCopy(*this); }
};

} // namespace engine
