#pragma once

#include <string>

namespace platform {

// Custom events for the device's analytics service.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void addEvent(const std::string& name) = 0;
};

}  // namespace platform
