#pragma once

#include "platform/native/AnalyticsService.h"

namespace platform {

// Desktop analytics: events are only logged.
class LogAnalyticsService : public AnalyticsService {
public:
    void addEvent(const std::string& name) override;
};

}  // namespace platform
