/*
 * Runs action 1 over real HTTP against a local fake server and checks what reaches the
 * controller's finishing step. The fixture starts the server, then writes its port into the user
 * data, where the request code finds its host. Each case executes the action with a dialog
 * attached, steps the runtime until FinishCtrl has recorded a call, and then reads the recorded
 * reply and path. Teardown takes the parts down in the reverse direction.
 */
#include "data/JsonRead.h"
#include "app/core/popups/support/PopupWorld.h"
#include "app/core/support/TestServer.h"
#include "platform/http/HttpClient.h"

#include "FakeServer.h"

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Action 1 against the fake server: the finishing step after a real reply.
class ActionRequest : public popuptest::PopupWorld {
protected:
    void SetUp() override
    {
        PopupWorld::SetUp();
        m_server = apptest::startTestServer("actions.json", fakeserver::Json::parse(R"([
            {"path": "/main/sync", "reply": {"body": {"ok": 1, "data": {"synced": 1}}}},
            {"path": "/main/refused", "reply": {"body": {"ok": 3}}}
        ])"));
        USER_DATA()["server"] = {{"host", "127.0.0.1:" + std::to_string(m_server->httpPort())}, {"id", 1}};
        gameSys().token = "TOK";
        m_channel->setIds("vkdev", "chid9");
    }

    void TearDown() override
    {
        // The HTTP client stops first, while the server and the runtime still exist, so no request
        // is left running against either of them.
        m_app.context().http().shutdown();
        m_server->stop();
        PopupWorld::TearDown();
    }

    // Runs the action and moves frames until its reply was taken; the bound only stops a broken test.
    void runAndWait(const Json& action, const std::shared_ptr<engine::Node>& dialog)
    {
        execute(action, dialog);
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        // The reply arrives over a real socket, so real time has to pass; step(0) runs frames
        // without moving the engine's clock.
        while (m_ctrl->finished.empty() && std::chrono::steady_clock::now() < deadline) {
            m_runtime->step(0);
            std::this_thread::sleep_for(1ms);
        }
    }

    std::unique_ptr<fakeserver::FakeServer> m_server;
};

TEST_F(ActionRequest, TheFinishingStepGetsThePayloadAndThePathAsGiven)
{
    struct Case {
        const char* url;
        Json reply;
        std::string path;
    };
    // An ok of 1 hands over the data part and the url; the reply with ok 3 gives null and an empty
    // path.
    const std::vector<Case> cases{
        {"/main/sync", Json{{"synced", 1}}, "/main/sync"},
        {"/main/refused", Json(), ""},
    };
    for (const auto& c : cases) {
        // The wait loop ends on a non-empty list, so a leftover entry would end the next wait at
        // once.
        m_ctrl->finished.clear();
        auto dialog = engine::Node::create<engine::Node>();
        m_scene->addChild(dialog);
        runAndWait(Json{{"action", 1}, {"url", c.url}, {"parm", {{"a", 1}}}}, dialog);
        ASSERT_EQ(m_ctrl->finished.size(), 1u) << c.url;
        EXPECT_EQ(m_ctrl->finished[0].first, c.reply) << c.url;
        EXPECT_EQ(m_ctrl->finished[0].second, c.path) << c.url;
        EXPECT_EQ(dialog->getParent(), nullptr) << c.url;
    }
}

}  // namespace
