#pragma once

#include <string>

// The "%02d:%02d" clock of the countdowns (stamina, the arenas' bands, the markets):
// whole minutes, not capped at 59, and the seconds left over; none below 0.
class CountdownText {
public:
    [[nodiscard]] static std::string countdownText(double seconds);
};
