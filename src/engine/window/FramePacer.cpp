#include "engine/window/FramePacer.h"

#include <thread>

namespace engine {

FramePacer::FramePacer(double rate, Clock::time_point start) : m_lastFrame(start)
{
    setRate(rate);
}

void FramePacer::setRate(double rate)
{
    const double hz = rate > 0 ? rate : kDefaultRate;
    m_period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / hz));
}

FramePacer::Clock::duration FramePacer::remainder(Clock::time_point now) const
{
    const auto left = m_lastFrame + m_period - now;
    return left > kSlack ? left : Clock::duration::zero();
}

void FramePacer::frameDone()
{
    const auto now = Clock::now();
    const auto left = remainder(now);
    if (left > Clock::duration::zero())
        std::this_thread::sleep_for(left);
    m_lastFrame = left > Clock::duration::zero() ? m_lastFrame + m_period : now;   // slept: on the beat
}

} // namespace engine
