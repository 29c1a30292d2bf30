/*
 * Declares a blend to a fixed colour from whatever colour the node has at the start; it overrides
 * no reverse.
 */
#pragma once
#include <memory>

#include "engine/actions/FiniteTimeAction.h"
#include "engine/math/Color3B.h"

namespace engine {

// Changes the node's colour to another.
class TintTo : public FiniteTimeAction {
public:
    TintTo(float duration, Color3B to);
    static std::shared_ptr<TintTo> create(float duration, Color3B to)
    {
        return std::make_shared<TintTo>(duration, to);
    }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] std::shared_ptr<Action> clone() const override { return freshCopy(*this); }

private:
    Color3B m_to;
    // Read at the start and left unchanged during the run.
    Color3B m_from;
};

} // namespace engine
