/*
 * Starts the application's first scene and passes control from the title screen to the login
 * screen. run puts a new title into a scene and makes that scene current; when the title's
 * callback fires with a reply, showLoginScreen adds the login screen to whatever scene the title
 * is in then.
 */
#include "app/core/MyApp.h"

#include "app/core/AppScene.h"
#include "app/core/AppContext.h"
#include "app/core/startup/UpdateApp.h"
#include "app/core/state/LangCN.h"
#include "engine/core/Runtime.h"
#include "platform/log/Log.h"

MyApp::MyApp(engine::Runtime& runtime) : m_runtime(runtime) {}

std::shared_ptr<UpdateApp> MyApp::run()
{
    auto title = newUpdateApp(true);
    auto scene = createScene(title);
    if (m_runtime.getRunningScene())
        m_runtime.replaceScene(scene);
    else
        m_runtime.runWithScene(scene);
    return title;
}

std::shared_ptr<UpdateApp> MyApp::newUpdateApp(bool reloadTexts)
{
    // The callback needs the title, which does not exist until create returns, so the holder is
    // filled afterwards. It is weak because a strong pointer would let the title own itself
    // through its callback.
    auto holder = std::make_shared<std::weak_ptr<UpdateApp>>();
    auto title = engine::Node::create<UpdateApp>([holder, reloadTexts](const Json& reply) {
        if (reloadTexts)
            LangCN::instance().reload();
        auto self = holder->lock();
        if (auto* scene = self ? self->getParent() : nullptr)
            showLoginScreen(*scene, reply);
        else
            platform::cclog("start-up: the title screen left its scene before the hand-over");
    });
    *holder = title;
    return title;
}

void MyApp::showLoginScreen(engine::Node& scene, const Json& reply)
{
    ScreenRegistry::Request request;
    request.args = reply;
    auto login = AppContext::get().screens().create(kLoginScreen, request);
    // When the registry yields no screen, the scene keeps the title alone.
    if (!login) {
        platform::cclog("start-up: no login screen to hand over to");
        return;
    }
    login->setName(kLoginScreen.str());
    scene.addChild(login);
}
