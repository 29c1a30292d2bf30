#pragma once
#include <chrono>

namespace engine {

// Holds a real-time loop to the display's rate where the swap does not wait for
// the display (a virtual X server, many remote and software setups): after each
// frame it sleeps out what is left of the frame period. Where the swap did wait,
// little or nothing is left and it does not sleep, so vsync keeps the pace.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr double kDefaultRate = 60;    // frames a second when the display reports none
    // A remainder this small is the swap's own jitter, or a frame that took nearly the
    // whole period: sleeping it out could miss the display's next refresh.
    static constexpr Clock::duration kSlack = std::chrono::milliseconds(2);

    explicit FramePacer(double rate = kDefaultRate, Clock::time_point start = Clock::now());
    void setRate(double rate);                    // 0 or less: the default rate
    [[nodiscard]] Clock::duration period() const { return m_period; }

    // Called once a frame, after presenting it.
    void frameDone();
    // The time to sleep when a frame is done at `now`; zero when the swap kept the pace.
    [[nodiscard]] Clock::duration remainder(Clock::time_point now) const;

private:
    Clock::duration m_period;
    Clock::time_point m_lastFrame;
};

} // namespace engine
