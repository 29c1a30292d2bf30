/*
 * Blends from the position read at the start to a fixed one, so t = 1 lands on m_to wherever the
 * node began, rounding aside.
 */
#include "engine/actions/MoveTo.h"

#include "engine/core/Node.h"

namespace engine {

MoveTo::MoveTo(float duration, Vec2 to) : FiniteTimeAction(duration), m_to(to) {}

void MoveTo::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_from = target->getPosition();
}

void MoveTo::update(float t)
{
    if (!m_target)
        return;
    m_target->setPosition(m_from + (m_to - m_from) * t);
}

} // namespace engine
