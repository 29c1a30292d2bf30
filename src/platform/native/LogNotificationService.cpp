/*
 * Meets the notification interface with console lines alone; schedule() prints the byte count of
 * its JSON and does not parse it.
 */
#include "platform/native/LogNotificationService.h"

#include "platform/log/Log.h"

namespace platform {

void LogNotificationService::schedule(const std::string& entriesJson)
{
    cclog("notifications: not scheduled on this platform (%zu bytes of entries)", entriesJson.size());
}

void LogNotificationService::cancelAll()
{
    cclog("notifications: nothing to cancel on this platform");
}

}  // namespace platform
