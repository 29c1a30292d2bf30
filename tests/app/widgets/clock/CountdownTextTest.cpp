/*
 * Checks three clock texts, one of which takes its suffix from the texts table, and a countdown
 * that ticks once a second. The text tests run tables of seconds, with negative and oversized
 * values among them, against the exact string expected. The countdown tests move engine time by
 * hand through a harness, so ticks are counted without real waiting.
 */
#include "app/core/support/TestApp.h"
#include "app/widgets/clock/CountdownText.h"
#include "app/widgets/clock/SecondCountdown.h"
#include "engine/core/Runtime.h"
#include "harness/EngineHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

TEST(CountdownText, TheWarBarWritesHoursMinutesAndSecondsWithHoursUnbounded)
{
    // 3725 is 1 h 2 min 5 s, and 360000 / 3600 gives 100, so the hour field grows past two digits.
    // The cap shows as 100 * 24 = 2400 hours.
    const std::vector<std::pair<int, std::string>> cases{
        {-3, "00:00:00"}, {0, "00:00:00"}, {59, "00:00:59"}, {3725, "01:02:05"}, {360000, "100:00:00"},
        {2147483647, "2400:00:00"}, {-2147483647 - 1, "00:00:00"}};   // at most 100 days
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(CountdownText::warClock(seconds), text) << seconds;
}

TEST(CountdownText, TheArenaClockFoldsHoursIntoMinutesAndStopsAtZero)
{
    // Fractions are dropped, not rounded: 59.7 stays 59. 3605 is 60 minutes and 5 seconds, and the
    // cap is 100 * 1440 = 144000 minutes.
    const std::vector<std::pair<double, std::string>> cases{
        {-5, "00:00"}, {0, "00:00"}, {59, "00:59"}, {59.7, "00:59"}, {3599, "59:59"}, {3605, "60:05"},
        {2147483648.0, "144000:00"}, {1e300, "144000:00"}, {std::nan(""), "00:00"}};   // at most 100 days
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(CountdownText::countdownText(seconds), text) << seconds;
}

TEST(CountdownText, TheExplorationClockGivesATimeAndItsSuffix)
{
    apptest::TestApp app;   // the texts table
    struct Case {
        int seconds;
        std::string time;
        bool refreshed;
    };
    const std::vector<Case> cases{{-1, "", true},      {0, "", true},        {5, "00:05", false}, {59, "00:59", false},
                                  {60, "01:00", false}, {754, "12:34", false}, {6000, "100:00", false},
                                  {2147483647, "144000:00", false}};
    for (const auto& c : cases) {
        const auto parts = CountdownText::getString(c.seconds);
        EXPECT_EQ(parts.time, c.time) << c.seconds;
        EXPECT_EQ(parts.suffix, c.refreshed ? "已刷新" : "后刷新") << c.seconds;
    }
}

TEST(SecondCountdown, TicksEverySecondKeepsOneTimerAndStopsWithItsHandle)
{
    EngineHarness engine;
    auto& scheduler = engine::Runtime::instance()->getScheduler();
    const size_t before = scheduler.count();
    int first = 0;
    int second = 0;
    {
        SecondCountdown countdown;
        EXPECT_TRUE(countdown.start([&first] { ++first; }));
        EXPECT_FALSE(countdown.start([&second] { ++second; })) << "the running one stays";
        EXPECT_EQ(scheduler.count(), before + 1);
        // The extra 0.05 puts the third tick clearly inside the span and leaves the fourth clearly
        // outside.
        engine.advance(3.05);
        EXPECT_EQ(first, 3);
        EXPECT_EQ(second, 0);
        countdown.stop();
        EXPECT_FALSE(countdown.isRunning());
        engine.advance(2);
        EXPECT_EQ(first, 3);
        // Starting works again after stop(). This timer is still running at the closing brace, so
        // the count checked below depends on the destructor removing it.
        EXPECT_TRUE(countdown.start([&second] { ++second; }));
    }
    EXPECT_EQ(scheduler.count(), before) << "the handle's end stops it";
    engine.advance(2);
    EXPECT_EQ(second, 0);
}

TEST(SecondCountdown, ATickMayStopItsOwnCountdown)
{
    EngineHarness engine;
    SecondCountdown countdown;
    int ticks = 0;
    countdown.start([&] {
        if (++ticks == 2)
            countdown.stop();
    });
    // Five seconds would bring five ticks if a stop() called from inside the callback did not take
    // hold at the second.
    engine.advance(5);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(countdown.isRunning());
}

}  // namespace
