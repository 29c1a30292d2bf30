/*
 * Drives the inner action by steps, and when it is done restarts it and feeds in the time it had
 * left over. The inner action may stop this one while it runs, so the loop checks m_target before
 * each new round.
 */
#include "engine/actions/RepeatForever.h"

#include "engine/actions/Delay.h"

namespace engine {

namespace {
constexpr int kMaxRoundsPerFrame = 1000;          // bounds the work of one very long frame
}

RepeatForever::RepeatForever(std::shared_ptr<FiniteTimeAction> inner)
    : m_inner(inner ? std::move(inner) : Delay::create(0))
{
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::step(float dt)
{
    m_inner->step(dt);
    // With an inner length of 1 and a first step of 2.5, two rounds end here and the third gets
    // 0.5.
    for (int round = 0; m_target && m_inner->isDone(); ++round) {
        // Read before the stop and restart, which may reset it.
        const double leftover = m_inner->leftover();
        m_inner->stop();
        m_inner->startWithTarget(m_target);
        // An action of no length would be done again at once, so it waits for the next frame. At
        // the round limit the remaining leftover is dropped.
        if (m_inner->getDuration() <= 0 || round >= kMaxRoundsPerFrame)
            return;
        m_inner->step(static_cast<float>(leftover));
    }
}

void RepeatForever::stop()
{
    if (m_target)
        m_inner->stop();
    Action::stop();
}

std::shared_ptr<Action> RepeatForever::clone() const
{
    auto copy = std::make_shared<RepeatForever>(m_inner->cloneFinite());
    copy->setTag(getTag());
    return copy;
}

std::shared_ptr<Action> RepeatForever::reverse() const
{
    auto reversed = m_inner->reverseFinite();
    return reversed ? std::make_shared<RepeatForever>(std::move(reversed)) : nullptr;
}

} // namespace engine
