/*
 * Maps its own progress onto a count of repetitions, finishing the inner action with update(1) and
 * stop() before starting it afresh for the next one.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>

#include "engine/actions/Delay.h"

namespace engine {

// The base is initialised before the members, so the duration is read before inner is moved from.
// A null inner becomes a Delay of 0, which keeps m_inner usable everywhere else.
Repeat::Repeat(std::shared_ptr<FiniteTimeAction> inner, unsigned times)
    : FiniteTimeAction(inner ? inner->getDuration() * static_cast<float>(times) : 0),
      m_inner(inner ? std::move(inner) : Delay::create(0)), m_times(times)
{
}

void Repeat::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_done = 0;
    m_inner->startWithTarget(target);
}

void Repeat::update(float t)
{
    const double length = m_inner->getDuration();
    // Progress in repetitions; the end (or an inner action of no length) completes them all.
    const double progress = (t >= 1 || length <= 0) ? m_times : std::max(0.0, static_cast<double>(t)) * m_times;
    // Dividing by length turns the tolerance from time into repetitions, so progress that rounding
    // leaves just short of a boundary still counts as reaching it.
    const double epsilon = length > 0 ? kTimeEpsilon / length : 0;
    // With 3 repetitions, t = 0.5 gives a progress of 1.5: the first repetition is completed here
    // and the second gets 0.5 below.
    while (m_done < m_times && progress + epsilon >= m_done + 1) {
        m_inner->update(1);
        if (!m_target)
            return;                               // the inner action stopped this one
        m_inner->stop();
        if (++m_done < m_times)
            m_inner->startWithTarget(m_target);
    }
    if (m_done < m_times)
        m_inner->update(static_cast<float>(std::clamp(progress - m_done, 0.0, 1.0)));
}

void Repeat::stop()
{
    // After the last repetition update has already stopped the inner action, so it is not stopped
    // again.
    if (m_done < m_times && m_target)
        m_inner->stop();
    FiniteTimeAction::stop();
}

std::shared_ptr<Action> Repeat::clone() const
{
    auto copy = std::make_shared<Repeat>(m_inner->cloneFinite(), m_times);
    copy->setTag(getTag());
    return copy;
}

std::shared_ptr<Action> Repeat::reverse() const
{
    auto reversed = m_inner->reverseFinite();
    return reversed ? std::make_shared<Repeat>(std::move(reversed), m_times) : nullptr;
}

} // namespace engine
