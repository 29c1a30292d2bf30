/*
 * Carries out the logout's steps by handing them to the main scene's teardown, the sound layer and
 * the screen registry.
 */
#include "app/frame/MainLogoutSteps.h"

#include "app/core/AppContext.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/frame/MainScene.h"
#include "quillkit/display/DisplaySound.h"

void MainLogoutSteps::removeMainSceneData()
{
    MainScene::removeMainSceneData();
}

void MainLogoutSteps::stopMusic()
{
    display::UnMusic();
}

std::shared_ptr<engine::Node> MainLogoutSteps::newUpdateApp()
{
    return AppContext::get().screens().create(screen::UpdateApp);
}
