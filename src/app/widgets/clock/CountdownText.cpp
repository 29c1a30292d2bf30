/*
 * Formats second counts as clock texts, treating zero or less as finished and capping long times
 * before splitting them into units.
 */
#include "app/widgets/clock/CountdownText.h"

#include "app/core/state/LangCN.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

int bounded(int seconds)
{
    return std::min(seconds, CountdownText::kLongestSeconds);
}

std::string twoDigits(int value)
{
    return (value <= 9 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::string CountdownText::countdownText(double seconds)
{
    // Compared as a number first: a cast of a huge or not-a-number value is undefined.
    const int total = seconds > 0 ? static_cast<int>(std::floor(std::min(seconds, double(kLongestSeconds)))) : 0;
    // Minutes are not split into hours: 3725 seconds give 62 and 5, so "62:05".
    const int minutes = total / 60;
    char text[32];
    std::snprintf(text, sizeof text, "%.2d:%.2d", minutes, total - minutes * 60);
    return text;
}

std::string CountdownText::warClock(int seconds)
{
    if (seconds <= 0)
        return "00:00:00";
    // Capped before the split, so the longest text is "2400:00:00"; 3725 gives "01:02:05".
    seconds = bounded(seconds);
    return twoDigits(seconds / 3600) + ":" + twoDigits(seconds % 3600 / 60) + ":" + twoDigits(seconds % 60);
}

CountdownText::Parts CountdownText::getString(int seconds)
{
    if (seconds <= 0)
        return {"", langCN("langCN1001102")};
    // 125 seconds give "02:05" with the waiting word.
    seconds = bounded(seconds);
    return {twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60), langCN("langCN1001101")};
}
