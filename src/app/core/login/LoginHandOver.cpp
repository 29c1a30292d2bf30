#include "app/core/login/LoginHandOver.h"

#include "app/core/AppScene.h"
#include "app/core/login/RegisterRoleCtrl.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/socket/SocketMgr.h"
#include "app/core/login/WelcomeCtrl.h"
#include "engine/resources/ResourceContext.h"

void LoginHandOver::connectSocket()
{
    auto socket = SocketMgr::getInstance();
    socket->exeSocketConnect();
    socket->exeSocketReceive();
}

void LoginHandOver::purgeCaches()
{
    engine::ResourceContext::current().removeUnused();
}

std::shared_ptr<AppScene> LoginHandOver::mainScene(bool tutorial)
{
    ScreenRegistry::Request request;
    request.args = Json{{"tutorial", tutorial}};
    auto main = ScreenRegistry::instance().create("MainScene", request);
    main->setName("MainScene");
    return createScene(main);
}

void LoginHandOver::registerLoginScreens()
{
    auto& registry = ScreenRegistry::instance();
    registry.add("WelcomeCtrl", [](const ScreenRegistry::Request& request) -> std::shared_ptr<engine::Node> {
        return BaseCtrl::create<WelcomeCtrl>(request.args);
    });
    registry.add("RegisterRoleCtrl", [](const ScreenRegistry::Request&) -> std::shared_ptr<engine::Node> {
        return BaseCtrl::create<RegisterRoleCtrl>();
    });
}
