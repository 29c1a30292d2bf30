/*
 * Gives the registry a name and a builder function for each core screen; nothing is built during
 * registration.
 */
#include "app/core/CoreScreens.h"

#include "app/core/MyApp.h"
#include "app/core/login/WelcomeCtrl.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/startup/UpdateApp.h"

void CoreScreens::registerScreens(ScreenRegistry& registry)
{
    registry.registerScreen<UpdateApp>(screen::UpdateApp, [](const ScreenRegistry::Request&) -> std::shared_ptr<engine::Node> {
        return MyApp::newUpdateApp();
    });
    registry.registerScreen<WelcomeCtrl>(screen::WelcomeCtrl, [](const ScreenRegistry::Request& request) -> std::shared_ptr<engine::Node> {
        // Built through create() and not make_shared, so that the base ctor() step and init() run.
        return BaseCtrl::create<WelcomeCtrl>(request.args);
    });
}
