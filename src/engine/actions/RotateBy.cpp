/*
 * Sets the rotation from the angle read at the start; the sum is not wrapped here, so a delta of
 * 720 makes two full turns.
 */
#include "engine/actions/RotateBy.h"

#include "engine/core/Node.h"

namespace engine {

RotateBy::RotateBy(float duration, float degrees) : FiniteTimeAction(duration), m_delta(degrees) {}

void RotateBy::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_from = target->getRotation();
}

void RotateBy::update(float t)
{
    if (!m_target)
        return;
    m_target->setRotation(m_from + m_delta * t);
}

std::shared_ptr<Action> RotateBy::reverse() const
{
    return std::make_shared<RotateBy>(getDuration(), -m_delta);
}

} // namespace engine
