#pragma once

#include <string>

namespace platform {

// Local notifications of the device. The entries arrive as the JSON list the
// game builds; the device schedules those whose `open` is 1.
class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual void schedule(const std::string& entriesJson) = 0;
    virtual void cancelAll() = 0;
};

}  // namespace platform
