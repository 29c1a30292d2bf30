/*
 * Blends each channel from the colour read at the start to the end colour.
 */
#include "engine/actions/TintTo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace engine {

TintTo::TintTo(float duration, Color3B to) : FiniteTimeAction(duration), m_to(to) {}

void TintTo::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_from = target->getColor();
}

void TintTo::update(float t)
{
    if (!m_target)
        return;
    const auto mix = [t](uint8_t a, uint8_t b) {
        // The subtraction is done in int, so going from 200 to 100 gives -100, and t = 0.5 gives
        // 150.
        return static_cast<uint8_t>(std::clamp(std::lround(a + (b - a) * t), 0L, 255L));
    };
    m_target->setColor({mix(m_from.r, m_to.r), mix(m_from.g, m_to.g), mix(m_from.b, m_to.b)});
}

} // namespace engine
