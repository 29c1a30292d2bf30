/*
 * Multiplies the scale read at the start by a factor that goes linearly from 1 to the given one on
 * each axis.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/core/Node.h"

namespace engine {

ScaleBy::ScaleBy(float duration, float factorX, float factorY) : FiniteTimeAction(duration), m_factorX(factorX), m_factorY(factorY) {}

void ScaleBy::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_fromX = target->getScaleX();
    m_fromY = target->getScaleY();
}

void ScaleBy::update(float t)
{
    if (!m_target)
        return;
    // A factor of 3 at t = 0.5 gives 1 + 2 * 0.5, twice the starting scale.
    m_target->setScale(m_fromX * (1 + (m_factorX - 1) * t), m_fromY * (1 + (m_factorY - 1) * t));
}

std::shared_ptr<Action> ScaleBy::reverse() const
{
    // A factor of 0 has no inverse, so 0 is passed on instead of dividing by it.
    return std::make_shared<ScaleBy>(getDuration(), m_factorX != 0 ? 1 / m_factorX : 0, m_factorY != 0 ? 1 / m_factorY : 0);
}

} // namespace engine
