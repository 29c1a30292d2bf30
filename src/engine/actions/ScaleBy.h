/*
 * Declares a scaling relative to the node's scale at the start, with x and y kept apart and a
 * one-factor form that feeds both.
 */
#pragma once
#include <memory>

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// Multiplies the node's scale by a factor (x and y apart, or both).
class ScaleBy : public FiniteTimeAction {
public:
    ScaleBy(float duration, float factorX, float factorY);
    static std::shared_ptr<ScaleBy> create(float duration, float factorX, float factorY)
    {
        return std::make_shared<ScaleBy>(duration, factorX, factorY);
    }
    static std::shared_ptr<ScaleBy> create(float duration, float factor)
    {
        return std::make_shared<ScaleBy>(duration, factor, factor);
    }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] std::shared_ptr<Action> clone() const override { return freshCopy(*this); }
    [[nodiscard]] std::shared_ptr<Action> reverse() const override;
    ScaleBy(float duration, float factor) : ScaleBy(duration, factor, factor) {}

private:
    // A factor of 1 holds its axis at the starting scale.
    float m_factorX, m_factorY;
    // Read again at each start, so a second run multiplies the result of the first.
    float m_fromX = 1, m_fromY = 1;
};

} // namespace engine
