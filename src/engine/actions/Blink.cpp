/*
 * Toggles visibility by position within equal slices of the duration, and puts the starting
 * visibility back on stop.
 */
#include "engine/actions/Blink.h"

#include <cmath>

#include "engine/core/Node.h"

namespace engine {

void Blink::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_originalVisible = target->isVisible();
}

void Blink::update(float t)
{
    if (!m_target || m_times <= 0)
        return;
    const float slice = 1.0f / static_cast<float>(m_times);
    // Hidden first, then shown: with 2 blinks a slice is 0.5, so t = 0.1 hides and t = 0.3 shows.
    m_target->setVisible(std::fmod(t, slice) > slice / 2);
}

void Blink::stop()
{
    if (m_target)
        m_target->setVisible(m_originalVisible);
    FiniteTimeAction::stop();
}

} // namespace engine
