/*
 * Each update sets the timer to a linear blend of the two end values, both clamped first, so a run
 * from -50 to 100 moves evenly from 0 to 100.
 */
#include "engine/progress/ProgressFromTo.h"

#include "engine/progress/ProgressShape.h"
#include "engine/progress/ProgressTimer.h"

namespace engine {

void ProgressFromTo::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_timer = dynamic_cast<ProgressTimer*>(target);
}

void ProgressFromTo::update(float t)
{
    const float from = ProgressShape::clampPercent(m_from), to = ProgressShape::clampPercent(m_to);
    if (m_timer && m_target)
        m_timer->setPercentage(from + (to - from) * t);
}

} // namespace engine
