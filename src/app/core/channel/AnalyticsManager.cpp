/*
 * Logs the event name before passing it to the same context service that UmengManager uses.
 */
#include "app/core/channel/AnalyticsManager.h"

#include "app/core/AppContext.h"
#include "platform/log/Log.h"
#include "platform/native/AnalyticsService.h"

void AnalyticsManager::addEvent(const std::string& name)
{
    platform::cclog("AnalyticsManager addEvent %s", name.c_str());
    AppContext::get().analytics().addEvent(name);
}
