/*
 * Takes the timer's percentage when the action starts, so the run begins where the fill stands,
 * then moves it linearly to the clamped end value.
 */
#include "engine/progress/ProgressTo.h"

#include "engine/progress/ProgressShape.h"
#include "engine/progress/ProgressTimer.h"

namespace engine {

void ProgressTo::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_timer = dynamic_cast<ProgressTimer*>(target);
    m_from = m_timer ? m_timer->getPercentage() : 0;
}

void ProgressTo::update(float t)
{
    if (m_timer && m_target)
        m_timer->setPercentage(m_from + (ProgressShape::clampPercent(m_to) - m_from) * t);
}

} // namespace engine
