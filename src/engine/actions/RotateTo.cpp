/*
 * Works out the turn once at the start and then adds a growing share of it to the starting angle.
 */
#include "engine/actions/RotateTo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace engine {

RotateTo::RotateTo(float duration, float degrees) : FiniteTimeAction(duration), m_to(degrees) {}

void RotateTo::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_from = target->getRotation();
    // From 350 to 10 the plain difference is -340 but the remainder is 20, so the node ends at
    // 370, the same heading as 10.
    m_delta = std::remainder(m_to - m_from, 360.0f);   // within [-180, 180]
}

void RotateTo::update(float t)
{
    if (!m_target)
        return;
    m_target->setRotation(m_from + m_delta * t);
}

} // namespace engine
