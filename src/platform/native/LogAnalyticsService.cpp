/*
 * Meets the analytics interface by writing the event's name to the console log.
 */
#include "platform/native/LogAnalyticsService.h"

#include "platform/log/Log.h"

namespace platform {

void LogAnalyticsService::addEvent(const std::string& name)
{
    cclog("analytics event: %s", name.c_str());
}

}  // namespace platform
