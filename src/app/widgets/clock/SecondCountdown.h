#pragma once

#include "engine/core/Scheduler.h"

#include <functional>

// A one-second timer on the global scheduler, held by a handle: a start while it
// runs keeps the running timer, and stop (or the end of the handle) ends it. The
// tick may stop the countdown itself.
class SecondCountdown {
public:
    SecondCountdown() = default;
    ~SecondCountdown() { stop(); }
    SecondCountdown(const SecondCountdown&) = delete;
    SecondCountdown& operator=(const SecondCountdown&) = delete;

    // False when one already runs (its tick stays) or there is no runtime.
    bool start(std::function<void()> tick);
    void stop();
    [[nodiscard]] bool isRunning() const;

private:
    engine::Scheduler::Handle m_handle = 0;
};
