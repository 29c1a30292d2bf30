/*
 * Turns frame times into a fraction of the duration and passes it to update().
 */
#include "engine/actions/FiniteTimeAction.h"

#include <algorithm>

namespace engine {

void FiniteTimeAction::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    m_elapsed = 0;
}

void FiniteTimeAction::step(float dt)
{
    // Not capped at the duration: 1.25 s into a 1 s action, update() gets 1 and leftover() reports
    // 0.25.
    m_elapsed += dt;
    float t = 1;
    if (m_duration > 0 && m_elapsed + kTimeEpsilon < m_duration)
        t = static_cast<float>(std::max(0.0, m_elapsed / m_duration));
    update(t);
}

std::shared_ptr<FiniteTimeAction> FiniteTimeAction::cloneFinite() const
{
    // The cast is unchecked, so every subclass's clone() must return a FiniteTimeAction.
    return std::static_pointer_cast<FiniteTimeAction>(clone());    // clones keep their kind
}

std::shared_ptr<FiniteTimeAction> FiniteTimeAction::reverseFinite() const
{
    return std::static_pointer_cast<FiniteTimeAction>(reverse());  // reverses keep their length
}

} // namespace engine
