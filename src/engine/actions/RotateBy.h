/*
 * Declares a turn relative to the angle the node has at the start; the delta may be longer than a
 * full circle.
 */
#pragma once
#include <memory>

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// Turns the node by an angle in degrees, clockwise positive.
class RotateBy : public FiniteTimeAction {
public:
    RotateBy(float duration, float degrees);
    static std::shared_ptr<RotateBy> create(float duration, float degrees)
    {
        return std::make_shared<RotateBy>(duration, degrees);
    }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] std::shared_ptr<Action> clone() const override { return freshCopy(*this); }
    [[nodiscard]] std::shared_ptr<Action> reverse() const override;

private:
    float m_delta;
    // The node's angle at the latest start; the 0 is replaced before update reads it.
    float m_from = 0;
};

} // namespace engine
