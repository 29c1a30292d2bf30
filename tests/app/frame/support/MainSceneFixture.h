#pragma once

#include "app/core/state/AppGlobals.h"
#include "app/core/AppScene.h"
#include "app/core/BaseCtrl.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/socket/LoggedSocketService.h"
#include "app/core/support/TestApp.h"
#include "app/chat/BarrageLayer.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "engine/core/Runtime.h"
#include "engine/render/NullRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace frametest {

using Log = std::vector<std::string>;

// A screen that logs its enters and its teardown.
class LogCtrl : public BaseCtrl {
public:
    LogCtrl(std::string name, std::shared_ptr<Log> log) : m_name(std::move(name)), m_log(std::move(log))
    {
        setName(m_name);
    }
    [[nodiscard]] const char* className() const override { return "LogCtrl"; }
    void onEnter() override { m_log->push_back("enter:" + m_name); }
    void freeCustomData() override
    {
        m_log->push_back("free:" + m_name);
        BaseCtrl::freeCustomData();
    }

private:
    std::string m_name;
    std::shared_ptr<Log> m_log;
};

// A bullet-comment layer that keeps what it was asked to float.
class RecordingBarrage : public engine::Node, public BarrageLayer {
public:
    void showMsgWithText(const Json& message) override { shown.push_back(message); }
    [[nodiscard]] bool danmuIsclose(int kind) const override { return kind == closedKind; }

    std::vector<Json> shown;
    int closedKind = -1;
};

// The tab roots and the market, as the main scene asks the registry for them.
inline const std::vector<ScreenName> kRoots{screen::HomeCtrl, screen::TeamCtrl, screen::Team1Ctrl, screen::FBCtrl, screen::ActivityHallCtrl,
                                             screen::BagCtrl,  screen::MallCtrl, screen::MarketCtrl};

// Registers every root on `registry` as a LogCtrl of the size asked for; `args`
// (may be null) keeps the argument each was built with.
inline void registerLoggingRoots(ScreenRegistry& registry, const std::shared_ptr<Log>& log,
                                 const std::shared_ptr<std::vector<Json>>& args = {})
{
    for (const ScreenName name : kRoots)
        registry.add(name, [log, name, args](const ScreenRegistry::Request& request) {
            auto screen = BaseCtrl::create<LogCtrl>(name.str(), log);
            if (request.size)
                screen->setContentSize(*request.size);
            if (args)
                args->push_back(request.args);
            return std::static_pointer_cast<engine::Node>(screen);
        });
}

// The main scene on the null renderer with logging tab roots, a recording
// bullet-comment layer and tutorial overlay, and a socket that keeps what was sent.
class MainSceneFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_runtime = std::make_unique<engine::Runtime>(std::make_unique<engine::NullRenderer>(),
                                                        engine::Size{750, 1334});
        m_app.context().attach(*m_runtime);
        m_app.context().setSocket(m_socket);
        auto& registry = m_app.context().screens();
        registerLoggingRoots(registry, m_log, m_rootArgs);
        registry.add(screen::BarrageCtrl, [this](const ScreenRegistry::Request&) {
            m_barrage = engine::Node::create<RecordingBarrage>();
            return std::static_pointer_cast<engine::Node>(m_barrage);
        });
        registry.add(screen::GuideView, [this](const ScreenRegistry::Request& request) {
            m_guides.push_back(request.args);
            return engine::Node::create<engine::Node>();
        });
        openMainScene(false);
    }

    void TearDown() override
    {
        MainScene::removeMainSceneData();
        m_main.reset();
        m_runtime.reset();
    }

    // A fresh main scene; the log keeps what its first display did.
    void openMainScene(bool newRole)
    {
        if (m_main)
            MainScene::removeMainSceneData();
        m_log->clear();
        ScreenRegistry::Request request;
        request.args = {{"tutorial", newRole}};
        m_main = std::static_pointer_cast<MainScene>(m_app.context().screens().create(screen::MainScene, request));
        m_runtime->runWithScene(createScene(m_main));
        m_runtime->step(0);
        m_startLog = *m_log;
        m_log->clear();
    }

    void advance(float seconds)
    {
        constexpr float kFrame = 1.0f / 60;
        for (float t = 0; t < seconds - 1e-4f; t += kFrame)
            m_runtime->step(kFrame);
    }

    std::shared_ptr<LogCtrl> screen(const std::string& name) { return BaseCtrl::create<LogCtrl>(name, m_log); }
    TabBarController& tabs() { return *m_main->tabBarController(); }
    [[nodiscard]] long pings() const
    {
        const auto& sent = m_socket->sentTypes();
        return std::count(sent.begin(), sent.end(), 5);
    }

    apptest::TestApp m_app;
    std::unique_ptr<engine::Runtime> m_runtime;
    std::shared_ptr<LoggedSocketService> m_socket = std::make_shared<LoggedSocketService>();
    std::shared_ptr<Log> m_log = std::make_shared<Log>();
    std::shared_ptr<std::vector<Json>> m_rootArgs = std::make_shared<std::vector<Json>>();
    Log m_startLog;
    std::shared_ptr<RecordingBarrage> m_barrage;
    std::vector<Json> m_guides;
    std::shared_ptr<MainScene> m_main;
};

}  // namespace frametest
