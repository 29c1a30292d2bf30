#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace platform::test {

// Runs `step` and checks `done` until it holds or the bound runs out. The
// bound only stops a broken test; passing tests never reach it.
inline bool eventually(const std::function<bool()>& done, const std::function<void()>& step = {},
                       std::chrono::milliseconds bound = std::chrono::seconds(5))
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    for (;;) {
        if (step)
            step();
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace platform::test
