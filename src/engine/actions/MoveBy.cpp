/*
 * Records the node's position at the start and sets each later position from that record, so a
 * position set by other code meanwhile is overwritten.
 */
#include "engine/actions/MoveBy.h"

#include "engine/core/Node.h"

namespace engine {

MoveBy::MoveBy(float duration, Vec2 delta) : FiniteTimeAction(duration), m_delta(delta) {}

void MoveBy::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_from = target->getPosition();
}

void MoveBy::update(float t)
{
    if (!m_target)
        return;
    m_target->setPosition(m_from + m_delta * t);
}

std::shared_ptr<Action> MoveBy::reverse() const
{
    return std::make_shared<MoveBy>(getDuration(), -m_delta);
}

} // namespace engine
