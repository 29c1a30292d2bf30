/*
 * Runs a callback every second through the shared scheduler, using the stored handle to prevent a
 * second timer and to cancel the first.
 */
#include "app/widgets/clock/SecondCountdown.h"

#include "engine/core/Runtime.h"

namespace {

engine::Scheduler* globalScheduler()
{
    auto* runtime = engine::Runtime::instance();
    return runtime ? &runtime->getScheduler() : nullptr;
}

}  // namespace

bool SecondCountdown::start(std::function<void()> tick)
{
    auto* scheduler = globalScheduler();
    if (!scheduler || isRunning())
        return false;
    m_handle = scheduler->schedule([tick = std::move(tick)](float) { tick(); }, 1);
    return true;
}

void SecondCountdown::stop()
{
    if (m_handle == 0)
        return;
    if (auto* scheduler = globalScheduler())
        scheduler->unschedule(m_handle);
    // Cleared even when the runtime is gone, so a repeated stop does nothing.
    m_handle = 0;
}

bool SecondCountdown::isRunning() const
{
    auto* scheduler = globalScheduler();
    // A nonzero handle is not enough; the scheduler must still know it.
    return m_handle != 0 && scheduler && scheduler->isScheduled(m_handle);
}
