/*
 * Holds a callback that an instant action invokes through execute(), letting plain code run
 * between timed steps.
 */
#pragma once
#include <memory>
#include <functional>

#include "engine/actions/InstantAction.h"

namespace engine {

// Calls a function once.
class CallFunc : public InstantAction {
public:
    explicit CallFunc(std::function<void()> fn) : m_fn(std::move(fn)) {}
    static std::shared_ptr<CallFunc> create(std::function<void()> fn) { return std::make_shared<CallFunc>(std::move(fn)); }

    [[nodiscard]] std::shared_ptr<Action> clone() const override { return freshCopy(*this); }
    // The callback cannot be undone, so the reverse is a copy that calls it again.
    [[nodiscard]] std::shared_ptr<Action> reverse() const override { return freshCopy(*this); }

protected:
    void execute() override;

private:
    std::function<void()> m_fn;
};

} // namespace engine
