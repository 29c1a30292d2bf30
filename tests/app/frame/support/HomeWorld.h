#pragma once

#include "app/core/AppScene.h"
#include "app/core/channel/LoggedChannelService.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/socket/LoggedSocketService.h"
#include "app/core/state/AppGlobals.h"
#include "app/frame/HomeCtrl.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "data/JsonRead.h"
#include "harness/AppHarness.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace hometest {

constexpr double kBound = 10;   // game seconds; replies come in no game time at all

inline Json readCaseFile(const std::string& name)
{
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/tools/fakeserver/cases/demo/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return decodeJson(text.str()).value_or(Json::object());
}

// The demo player's login reply: record, team, desk icons, counters and guide flags.
inline Json demoLogin()
{
    return field(field(element(field(readCaseFile("login.json"), "routes"), 0), "reply"), "body");
}

// The demo world's case files, with `extra` loaded first so that its routes win.
inline AppHarness::Options demoWith(fakeserver::Json extra)
{
    return AppHarness::demoWorldWith({std::move(extra)});
}

// The main scene with the real home tab over the demo player's state, against
// the fake server, without going through the login screens.
class HomeWorld : public ::testing::Test {
protected:
    explicit HomeWorld(AppHarness::Options options = AppHarness::demoWorld()) : app(std::move(options))
    {
        auto channel = std::make_shared<LoggedChannelService>();
        channel->setIds("vkdev", "chid9");
        app.context().setChannel(channel);
        app.context().setSocket(std::make_shared<LoggedSocketService>());
        gameState().updateCommondData(demoLogin());
        USER_DATA()["server"] = {{"host", app.gameHost()}, {"id", 1}, {"pfid", "p9"}};
        gameSys().token = "TOK";
    }
    ~HomeWorld() override { MainScene::removeMainSceneData(); }

    HomeCtrl& open()
    {
        main = std::static_pointer_cast<MainScene>(app.context().screens().create(screen::MainScene));
        app.runtime().replaceScene(createScene(main));
        app.advance(0.1);
        EXPECT_NE(HomeCtrl::live(), nullptr);
        return *HomeCtrl::live();
    }
    // A fresh home from the state tables as they are now.
    HomeCtrl& rebuild()
    {
        main->tabBarController()->setTabBarIndex(1);
        app.advance(0.1);
        return *HomeCtrl::live();
    }
    void clearStacks()
    {
        main->dismissAllModelViewCtrl();
        TabBarController::popRootCtrl();
        app.advance(0.1);
    }

    [[nodiscard]] size_t requestsTo(const std::string& path) const { return apptest::requestsTo(app, path).size(); }
    bool waitForRequests(const std::string& path, size_t count)
    {
        const bool reached = app.runUntil([&] { return requestsTo(path) >= count; }, kBound);
        app.advance(0.1);
        return reached;
    }

    // The placeholder on top of the tab's stack, above the home; null when the home tops it.
    [[nodiscard]] PlaceholderScreen* pushed() const
    {
        return TabBarController::popCount() > 1 ? dynamic_cast<PlaceholderScreen*>(TabBarController::getTopCtrl().get())
                                               : nullptr;
    }
    [[nodiscard]] PlaceholderScreen* presented() const
    {
        return dynamic_cast<PlaceholderScreen*>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get());
    }

    AppHarness app;
    std::shared_ptr<MainScene> main;
};

}  // namespace hometest
