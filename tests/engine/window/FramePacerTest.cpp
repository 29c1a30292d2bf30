#include <gtest/gtest.h>

#include "engine/window/FramePacer.h"

using engine::FramePacer;
using namespace std::chrono_literals;

TEST(FramePacer, SleepsOutTheFrameOnlyWhenTheSwapReturnedEarly)
{
    const auto start = FramePacer::Clock::now();
    const struct {
        const char* name;
        double rate;
        FramePacer::Clock::duration doneAfter;
        FramePacer::Clock::duration sleep;
    } cases[] = {
        {"a swap that did not wait: the rest of the 60 Hz frame", 60, 1ms, 16666666ns - 1ms},
        {"no rate reported: 60 Hz", 0, 4ms, 16666666ns - 4ms},
        {"the display's own rate", 120, 1ms, 8333333ns - 1ms},
        {"a swap that waited for the display: no sleep", 60, 16ms, 0ns},
        {"a frame that took longer than the period: no sleep", 60, 40ms, 0ns},
    };
    for (const auto& c : cases) {
        const FramePacer pacer(c.rate, start);
        const auto left = pacer.remainder(start + c.doneAfter);
        EXPECT_NEAR(std::chrono::duration<double>(left).count(), std::chrono::duration<double>(c.sleep).count(), 1e-6)
            << c.name;
    }
}

TEST(FramePacer, KeepsTheBeatAcrossFrames)
{
    const auto start = FramePacer::Clock::now();
    FramePacer pacer(240);                        // short frames keep the test quick
    for (int i = 0; i < 24; ++i)
        pacer.frameDone();
    const auto elapsed = FramePacer::Clock::now() - start;
    // However late a busy machine wakes the loop, no frame ends sooner than its slack
    // before the beat: a frame that was not slept out starts the beat again from its end.
    EXPECT_GE(elapsed, 24 * (pacer.period() - FramePacer::kSlack)) << "each frame waited out its period";
}
