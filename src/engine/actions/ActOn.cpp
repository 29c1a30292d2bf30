/*
 * Plays a wrapped action on a node of its own choosing, while the node it was run on only supplies
 * the clock. The weak pointer is locked at each use, so a vanished node turns start, update and
 * stop into plain timekeeping.
 */
#include "engine/actions/ActOn.h"

#include "engine/actions/Delay.h"
#include "engine/core/Node.h"

namespace engine {

// The base is built first, so the duration is read before inner is moved from; a null inner
// becomes a zero-length Delay.
ActOn::ActOn(const std::shared_ptr<Node>& target, std::shared_ptr<FiniteTimeAction> inner)
    : FiniteTimeAction(inner ? inner->getDuration() : 0), m_forcedTarget(target),
      m_inner(inner ? std::move(inner) : Delay::create(0))
{
}

void ActOn::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_innerRunning = false;
    if (const auto forced = m_forcedTarget.lock()) {
        m_inner->startWithTarget(forced.get());
        m_innerRunning = true;
    }
}

void ActOn::update(float t)
{
    const auto forced = m_forcedTarget.lock();    // held while the inner action works on it
    if (forced && m_innerRunning)
        m_inner->update(t);
}

void ActOn::stop()
{
    // Inner actions keep a raw node pointer and may write through it when stopped, as Blink does,
    // so an expired node skips this.
    if (m_innerRunning && !m_forcedTarget.expired())
        m_inner->stop();
    m_innerRunning = false;
    FiniteTimeAction::stop();
}

std::shared_ptr<Action> ActOn::clone() const
{
    auto copy = std::make_shared<ActOn>(m_forcedTarget.lock(), m_inner->cloneFinite());
    copy->m_forcedTarget = m_forcedTarget;
    copy->setTag(getTag());
    return copy;
}

std::shared_ptr<Action> ActOn::reverse() const
{
    auto reversed = m_inner->reverseFinite();
    if (!reversed)
        return nullptr;
    auto copy = std::make_shared<ActOn>(nullptr, std::move(reversed));
    copy->m_forcedTarget = m_forcedTarget;
    return copy;
}

} // namespace engine
