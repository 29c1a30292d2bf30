#pragma once

#include <string>

// Custom analytics events; on the desktop they are only logged.
class AnalyticsManager {
public:
    static void addEvent(const std::string& name);
};
