#pragma once

#include "app/core/state/AppGlobals.h"
#include "app/core/AppScene.h"
#include "app/core/BaseCtrl.h"
#include "app/core/channel/LoggedChannelService.h"
#include "app/core/support/RecordingFrameServices.h"
#include "app/widgets/alert/ServerPopupViews.h"
#include "app/core/support/TestApp.h"
#include "engine/core/Runtime.h"
#include "engine/core/NodeQuery.h"
#include "engine/render/NullRenderer.h"
#include "platform/browser/Browser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace popuptest {

// A controller that keeps what the finishing step told it.
class FinishCtrl : public BaseCtrl {
public:
    [[nodiscard]] const char* className() const override { return "FinishCtrl"; }
    void requestFinishAlertCallback(const Json& reply, const std::string& path) override
    {
        // Both values are copied, so a test can read them long after the reply itself is gone.
        finished.emplace_back(reply, path);
    }
    std::vector<std::pair<Json, std::string>> finished;
};

// The real server popups over a headless engine: a controller in a running
// scene, the main frame's logging stand-in, and a browser that only records.
class PopupWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_runtime = std::make_unique<engine::Runtime>(std::make_unique<engine::NullRenderer>(),
                                                        engine::Size{750, 1334});
        // The context gets its runtime and services before the controller is created, so that code
        // run by the controller finds them in place.
        m_app.context().attach(*m_runtime);
        m_app.context().setFrame(m_frame);
        m_app.context().setChannel(m_channel);
        m_app.context().setServerPopups(m_popups);
        m_app.context().setBrowser(std::make_unique<platform::Browser>([this](const std::vector<std::string>& argv) {
            // Keeps the last argument, which is the address to open, and starts no process;
            // returning true reports a successful launch.
            m_opened.push_back(argv.back());
            return true;
        }));
        m_ctrl = BaseCtrl::create<FinishCtrl>();
        m_scene = createScene(m_ctrl);
        m_runtime->runWithScene(m_scene);
        m_runtime->step(0);
    }

    void TearDown() override
    {
        // The test's own holds on the controller and the scene are dropped before the runtime they
        // run in.
        m_ctrl.reset();
        m_scene.reset();
        m_runtime.reset();
    }

    void advance(float seconds)
    {
        constexpr float kFrame = 1.0f / 60;
        // Steps whole frames of 1/60 s, so 0.3 s makes 18 steps. The small margin keeps rounding
        // in the sum from adding a step at the end; a duration between two frames is rounded up.
        for (float t = 0; t < seconds - 1e-4f; t += kFrame)
            m_runtime->step(kFrame);
    }

    std::shared_ptr<engine::Node> execute(const Json& action, std::shared_ptr<engine::Node> dialog = nullptr)
    {
        return m_popups->executeAction(*m_ctrl, action, std::move(dialog));
    }

    // Taps a node through the dispatcher and lets a button's click delay pass.
    void tap(const engine::Node& node)
    {
        // The box is copied before the first touch, because the tap may remove the node, which
        // must not be read after that.
        const engine::Rect box = node.getWorldBoundingBox();
        m_runtime->handleTouch(engine::TouchPhase::Began, {box.midX(), box.midY()});
        m_runtime->handleTouch(engine::TouchPhase::Ended, {box.midX(), box.midY()});
        advance(0.3f);
    }

    [[nodiscard]] std::vector<engine::Node*> byClass(const char* name) const
    {
        // Compares the text of the names, not their addresses. The result holds plain pointers,
        // valid while the nodes stay in the scene.
        return engine::NodeQuery::findAll(*m_runtime->getRunningScene(), [name](const engine::Node& node) {
            return std::string_view(node.className()) == name;
        });
    }

    apptest::TestApp m_app;
    std::unique_ptr<engine::Runtime> m_runtime;
    std::shared_ptr<apptest::RecordingFrameServices> m_frame = std::make_shared<apptest::RecordingFrameServices>();
    std::shared_ptr<LoggedChannelService> m_channel = std::make_shared<LoggedChannelService>();
    std::shared_ptr<ServerPopupViews> m_popups = std::make_shared<ServerPopupViews>();
    std::vector<std::string> m_opened;
    std::shared_ptr<FinishCtrl> m_ctrl;
    std::shared_ptr<AppScene> m_scene;
};

}  // namespace popuptest
