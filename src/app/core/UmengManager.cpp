/*
 * Logs an event name, then hands it to the context's analytics service.
 */
#include "app/core/UmengManager.h"

#include "app/core/AppContext.h"
#include "platform/log/Log.h"
#include "platform/native/AnalyticsService.h"

void UmengManager::addEvent(const std::string& name)
{
    platform::cclog("UmengManager addEvent %s", name.c_str());
    AppContext::get().analytics().addEvent(name);
}
