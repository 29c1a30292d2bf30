/*
 * Two of the three steps change nothing beyond a log line; newUpdateApp asks the current context's
 * screen registry on each call and returns its result as it is.
 */
#include "app/core/channel/LogoutStepsPlaceholder.h"

#include "app/core/AppContext.h"
#include "platform/log/Log.h"

void LogoutStepsPlaceholder::removeMainSceneData()
{
    platform::cclog("logout (placeholder): removeMainSceneData");
}

void LogoutStepsPlaceholder::stopMusic()
{
    platform::cclog("logout (placeholder): stop the music");
}

std::shared_ptr<engine::Node> LogoutStepsPlaceholder::newUpdateApp()
{
    return AppContext::get().screens().create("UpdateApp");
}
