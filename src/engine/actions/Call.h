/*
 * Wraps a callback as an instant action, so that it can take its place among timed ones.
 */
#pragma once
#include <memory>
#include <functional>

#include "engine/actions/InstantAction.h"

namespace engine {

// Calls a function once.
class Call : public InstantAction {
public:
    explicit Call(std::function<void()> fn) : m_fn(std::move(fn)) {}
    static std::shared_ptr<Call> create(std::function<void()> fn) { return std::make_shared<Call>(std::move(fn)); }

    [[nodiscard]] std::shared_ptr<Action> clone() const override { return freshCopy(*this); }
    // A call has no opposite, so playing backwards makes the same call again.
    [[nodiscard]] std::shared_ptr<Action> reverse() const override { return freshCopy(*this); }

protected:
    void execute() override;

private:
    std::function<void()> m_fn;
};

} // namespace engine
