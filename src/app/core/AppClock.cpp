/*
 * Gives the system clock's Unix time, or the fixed value while one is set.
 */
#include "app/core/AppClock.h"

#include <chrono>

std::int64_t AppClock::unixSeconds() const
{
    if (m_fixed)
        return *m_fixed;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}
