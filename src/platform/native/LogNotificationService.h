#pragma once

#include "platform/native/NotificationService.h"

namespace platform {

// Desktop notifications: nothing is scheduled, each call leaves a log line.
class LogNotificationService : public NotificationService {
public:
    void schedule(const std::string& entriesJson) override;
    void cancelAll() override;
};

}  // namespace platform
