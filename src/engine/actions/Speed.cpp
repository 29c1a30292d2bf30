/*
 * Passes scaled time steps to the inner action, which then runs and finishes by its own count of
 * time.
 */
#include "engine/actions/Speed.h"

#include "engine/actions/Delay.h"

namespace engine {

Speed::Speed(std::shared_ptr<Action> inner, float speed)
    : m_inner(inner ? std::move(inner) : Delay::create(0)), m_speed(speed)
{
}

void Speed::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void Speed::step(float dt)
{
    // A speed of 2 turns a step of 0.1 into 0.2. Zero or a negative speed gives steps of 0, which
    // hold the inner action still rather than run it backwards.
    m_inner->step(dt * (m_speed > 0 ? m_speed : 0));
}

void Speed::stop()
{
    // Without a target this action is not running, so there is no inner run to stop.
    if (m_target)
        m_inner->stop();
    Action::stop();
}

std::shared_ptr<Action> Speed::clone() const
{
    auto copy = std::make_shared<Speed>(m_inner->clone(), m_speed);
    copy->setTag(getTag());
    return copy;
}

std::shared_ptr<Action> Speed::reverse() const
{
    auto reversed = m_inner->reverse();
    return reversed ? std::make_shared<Speed>(std::move(reversed), m_speed) : nullptr;
}

} // namespace engine
