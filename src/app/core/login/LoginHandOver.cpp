/*
 * Three static steps that keep no state of their own and act on the shared socket manager, the
 * current resource context and the screen registry.
 */
#include "app/core/login/LoginHandOver.h"

#include "app/core/AppContext.h"
#include "app/core/AppScene.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/socket/SocketMgr.h"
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
    // The result is used at once, so the registry must yield a node for screen::MainScene.
    auto main = AppContext::get().screens().create(screen::MainScene, request);
    main->setName("MainScene");
    return createScene(main);
}
