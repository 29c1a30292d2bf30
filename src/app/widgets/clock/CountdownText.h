#pragma once

#include <string>

// The clocks of the countdowns, as their screens write them.
// A time from a reply beyond kLongestSeconds (100 days) is shown as 100 days.
class CountdownText {
public:
    static constexpr int kLongestSeconds = 100 * 24 * 3600;

    // A time text and the word that follows it.
    struct Parts {
        std::string time;
        std::string suffix;
    };

    // "%02d:%02d" (stamina, the arenas' bands, the markets): whole minutes, not
    // capped at 59, and the seconds left over; none below 0.
    [[nodiscard]] static std::string countdownText(double seconds);
    // The guild war bar's hours, minutes and seconds, each with a leading "0" up to 9,
    // hours unbounded; "00:00:00" at 0 or less.
    [[nodiscard]] static std::string warClock(int seconds);
    // The exploration board's clocks: minutes and seconds with the "until refreshed"
    // word, or no time and the "refreshed" word at 0 or less.
    [[nodiscard]] static Parts getString(int seconds);
};
