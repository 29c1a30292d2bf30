/*
 * Reduces two logout steps to log lines and lets the screen registry build the start-up layer,
 * requested without arguments.
 */
#include "app/core/channel/BareLogoutSteps.h"

#include "app/core/AppContext.h"
#include "app/core/screens/ScreenNames.h"
#include "platform/log/Log.h"

void BareLogoutSteps::removeMainSceneData()
{
    platform::cclog("logout (placeholder): removeMainSceneData");
}

void BareLogoutSteps::stopMusic()
{
    platform::cclog("logout (placeholder): stop the music");
}

std::shared_ptr<engine::Node> BareLogoutSteps::newUpdateApp()
{
    return AppContext::get().screens().create(screen::UpdateApp);
}
