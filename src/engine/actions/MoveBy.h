/*
 * Declares a move whose end point depends on where the node stands when it starts, which lets one
 * object be started again and carry on from there.
 */
#pragma once
#include <memory>

#include "engine/actions/FiniteTimeAction.h"
#include "engine/math/Vec2.h"

namespace engine {

// Moves the node by an offset.
class MoveBy : public FiniteTimeAction {
public:
    MoveBy(float duration, Vec2 delta);
    static std::shared_ptr<MoveBy> create(float duration, Vec2 delta)
    {
        return std::make_shared<MoveBy>(duration, delta);
    }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] std::shared_ptr<Action> clone() const override { return freshCopy(*this); }
    [[nodiscard]] std::shared_ptr<Action> reverse() const override;

private:
    Vec2 m_delta;
    // Rewritten by each startWithTarget.
    Vec2 m_from;
};

} // namespace engine
