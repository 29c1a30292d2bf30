/*
 * Declares a scaling to fixed end values for x and y, beginning at whatever scale the node has
 * when the action starts.
 */
#pragma once
#include <memory>

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// Scales the node to a factor (x and y apart, or both).
class ScaleTo : public FiniteTimeAction {
public:
    ScaleTo(float duration, float scaleX, float scaleY);
    static std::shared_ptr<ScaleTo> create(float duration, float scaleX, float scaleY)
    {
        return std::make_shared<ScaleTo>(duration, scaleX, scaleY);
    }
    static std::shared_ptr<ScaleTo> create(float duration, float scale)
    {
        // One value for both axes, so a node stretched unevenly ends up even.
        return std::make_shared<ScaleTo>(duration, scale, scale);
    }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] std::shared_ptr<Action> clone() const override { return freshCopy(*this); }
    ScaleTo(float duration, float scale) : ScaleTo(duration, scale, scale) {}

private:
    float m_toX, m_toY;
    // Replaced at each start, before update reads them.
    float m_fromX = 1, m_fromY = 1;
};

} // namespace engine
