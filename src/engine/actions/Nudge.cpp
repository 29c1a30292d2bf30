/*
 * Adds to the node's current position just the share of the offset gained since the last update.
 */
#include "engine/actions/Nudge.h"

#include "engine/core/Node.h"

namespace engine {

Nudge::Nudge(float duration, Vec2 delta) : FiniteTimeAction(duration), m_delta(delta) {}

void Nudge::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    // Left at 1 from an earlier run, it would make the first update move the node back.
    m_done = 0;
}

void Nudge::update(float t)
{
    if (!m_target)
        return;
    m_target->setPosition(m_target->getPosition() + m_delta * (t - m_done));
    m_done = t;
}

std::shared_ptr<Action> Nudge::reverse() const
{
    return std::make_shared<Nudge>(getDuration(), -m_delta);
}

} // namespace engine
