#pragma once
#include <memory>

#include "engine/actions/FiniteTimeAction.h"
#include "engine/math/Vec2.h"

namespace engine {

// Moves the node by an offset in steps added to wherever it stands, so that
// nudges running at once on one node add up (MoveBy sets the position from
// where it started).
class Nudge : public FiniteTimeAction {
public:
    Nudge(float duration, Vec2 delta);
    static std::shared_ptr<Nudge> create(float duration, Vec2 delta) { return std::make_shared<Nudge>(duration, delta); }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] std::shared_ptr<Action> clone() const override { return freshCopy(*this); }
    [[nodiscard]] std::shared_ptr<Action> reverse() const override;

private:
    Vec2 m_delta;
    float m_done = 0;                             // the part of the offset applied so far
};

} // namespace engine
