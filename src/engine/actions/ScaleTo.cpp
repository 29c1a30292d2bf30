/*
 * Blends each axis from the scale read at the start to its own end value.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/core/Node.h"

namespace engine {

ScaleTo::ScaleTo(float duration, float scaleX, float scaleY) : FiniteTimeAction(duration), m_toX(scaleX), m_toY(scaleY) {}

void ScaleTo::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_fromX = target->getScaleX();
    m_fromY = target->getScaleY();
}

void ScaleTo::update(float t)
{
    if (!m_target)
        return;
    // Both axes are written on every update, so a scale set by other code meanwhile is lost.
    m_target->setScale(m_fromX + (m_toX - m_fromX) * t, m_fromY + (m_toY - m_fromY) * t);
}

} // namespace engine
