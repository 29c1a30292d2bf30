/*
 * Runs an inner action on a node given in advance rather than on the one it is started with. That
 * node is held weakly and checked before each use, so the action does not keep it alive, and once
 * it is gone the updates do nothing.
 */
#include "engine/actions/TargetedAction.h"

#include "engine/actions/DelayTime.h"
#include "engine/core/Node.h"

namespace engine {

TargetedAction::TargetedAction(const std::shared_ptr<Node>& target, std::shared_ptr<FiniteTimeAction> inner)
    : FiniteTimeAction(inner ? inner->getDuration() : 0), m_forcedTarget(target),
      m_inner(inner ? std::move(inner) : DelayTime::create(0))
{
}

void TargetedAction::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    // Cleared first, so that a node already gone leaves the inner action marked as not running.
    m_innerRunning = false;
    if (const auto forced = m_forcedTarget.lock()) {
        m_inner->startWithTarget(forced.get());
        m_innerRunning = true;
    }
}

void TargetedAction::update(float t)
{
    const auto forced = m_forcedTarget.lock();    // held while the inner action works on it
    if (forced && m_innerRunning)
        m_inner->update(t);
}

void TargetedAction::stop()
{
    // The inner action was given a raw pointer to the node, so it is not called once the node is
    // gone.
    if (m_innerRunning && !m_forcedTarget.expired())
        m_inner->stop();
    m_innerRunning = false;
    FiniteTimeAction::stop();
}

std::shared_ptr<Action> TargetedAction::clone() const
{
    auto copy = std::make_shared<TargetedAction>(m_forcedTarget.lock(), m_inner->cloneFinite());
    copy->m_forcedTarget = m_forcedTarget;
    copy->setTag(getTag());
    return copy;
}

std::shared_ptr<Action> TargetedAction::reverse() const
{
    auto reversed = m_inner->reverseFinite();
    if (!reversed)
        return nullptr;
    auto copy = std::make_shared<TargetedAction>(nullptr, std::move(reversed));
    // The constructor was given null, so the node is set here; copying the weak pointer works
    // whether or not the node still exists.
    copy->m_forcedTarget = m_forcedTarget;
    return copy;
}

} // namespace engine
