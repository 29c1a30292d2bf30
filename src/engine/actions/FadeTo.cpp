/*
 * Interpolates opacity linearly from the value found at start.
 */
#include "engine/actions/FadeTo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace engine {

void FadeTo::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_from = target->getOpacity();
}

void FadeTo::update(float t)
{
    // Eases can overshoot: 0 to 255 at t = 1.088 is about 277, which would wrap in uint8_t without
    // the clamp.
    if (m_target)
        m_target->setOpacity(static_cast<uint8_t>(std::clamp(std::lround(m_from + (m_to - m_from) * t), 0L, 255L)));
}

} // namespace engine
