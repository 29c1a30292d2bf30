/*
 * Declares a move to a fixed end point; unlike MoveBy it overrides no reverse, and its starting
 * point is known only once it runs.
 */
#pragma once
#include <memory>

#include "engine/actions/FiniteTimeAction.h"
#include "engine/math/Vec2.h"

namespace engine {

// Moves the node to a position.
class MoveTo : public FiniteTimeAction {
public:
    MoveTo(float duration, Vec2 to);
    static std::shared_ptr<MoveTo> create(float duration, Vec2 to)
    {
        return std::make_shared<MoveTo>(duration, to);
    }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] std::shared_ptr<Action> clone() const override { return freshCopy(*this); }

private:
    Vec2 m_to;
    // Read from the node at each start.
    Vec2 m_from;
};

} // namespace engine
