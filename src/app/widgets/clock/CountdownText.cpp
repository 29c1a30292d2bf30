#include "app/widgets/clock/CountdownText.h"

#include <cmath>
#include <cstdio>

std::string CountdownText::countdownText(double seconds)
{
    const int total = seconds > 0 ? static_cast<int>(std::floor(seconds)) : 0;
    const int minutes = total / 60;
    char text[32];
    std::snprintf(text, sizeof text, "%.2d:%.2d", minutes, total - minutes * 60);
    return text;
}
