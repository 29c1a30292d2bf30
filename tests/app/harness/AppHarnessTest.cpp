/*
 * Checks the test harness itself: a real client booted against a fake server, with requests,
 * replies, settings and errors going through the client's own code. The fixture sets up the
 * channel, server and token before it puts a controller on the scene, since these values end up in
 * the parameters of each request sent there. The boot tests start their own client and look at its
 * settings, data folder and error log, or at how a boot fails. Time is game time throughout, moved
 * on by advance() and runUntil().
 */
#include "app/AppBoot.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/AppScene.h"
#include "app/core/channel/LoggedChannelService.h"
#include "data/JsonRead.h"
#include "app/core/support/TestCtrl.h"
#include "engine/core/Runtime.h"
#include "engine/files/Files.h"
#include "platform/http/HttpClient.h"
#include "platform/log/ErrorLog.h"
#include "platform/store/KvStore.h"
#include "harness/AppHarness.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

constexpr double kBound = 10;   // game seconds; replies come in no game time at all

// A file that can't be opened gives an empty string and no error, so the checks on the log's
// content fail in that case instead of the read.
std::string fileText(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// `late` tells the quick reply from the slow one. The slow route is the only one with a delay, so
// the two can be compared for the time of arrival.
const char* const kRoadCases = R"({"routes": [
  {"path": "/smoke/echo", "reply": {"body": {"ok": 1, "data": {"echo": "pong", "n": 7}}}},
  {"path": "/smoke/quick", "reply": {"body": {"ok": 1, "data": {"late": false}}}},
  {"path": "/smoke/slow", "reply": {"delay": 0.6, "body": {"ok": 1, "data": {"late": true}}}}
]})";

// The booted client with a test controller on the running scene, signing as the
// desktop channel for a chosen server of the fake world.
class AppHarnessRoad : public ::testing::Test {
protected:
    // The values set here return as request parameters in the first test: "chid9" as `_chid`, the
    // server's id 3 as `_sid`, "p9" as `_pfid` and "TOK" as `token`. Changing one means changing
    // the expectation there.
    AppHarnessRoad() : m_app(AppHarness::withCases("road.json", fakeserver::Json::parse(kRoadCases)))
    {
        auto channel = std::make_shared<LoggedChannelService>();
        channel->setIds("vkdev", "chid9");
        m_app.context().setChannel(channel);
        USER_DATA()["server"] = {{"host", m_app.gameHost()}, {"id", 3}, {"pfid", "p9"}};
        gameSys().token = "TOK";
        m_ctrl = BaseCtrl::create<apptest::TestCtrl>();
        m_app.runtime().replaceScene(createScene(m_ctrl));
    }

    // Sends through the controller's road; the game time at which the answer came.
    double sendAndWait(const std::string& path, const std::optional<Json>& params, Json& answer)
    {
        // Stays empty until the success callback runs, and that is what the wait looks for. A
        // failed request adds a test failure but does not fill it, so the wait then runs to its
        // bound and the function returns -1.
        std::optional<double> answeredAt;
        m_ctrl->sendRequest(
            path,
            [&](const Json& payload) {
                answer = payload;
                // The time is taken inside the callback, so it is the moment the answer arrived
                // and not the moment the wait noticed it.
                answeredAt = m_app.runtime().getGameTime();
            },
            params, [&](const Json& reply) { ADD_FAILURE() << path << " failed: " << reply.dump(); });
        EXPECT_TRUE(m_app.runUntil([&] { return answeredAt.has_value(); }, kBound)) << path;
        return answeredAt.value_or(-1);
    }

    // Declared before the controller, since members are destroyed in reverse order: the fixture
    // lets go of its controller while the client is still there.
    AppHarness m_app;
    std::shared_ptr<apptest::TestCtrl> m_ctrl;
};

TEST_F(AppHarnessRoad, ARequestThroughTheRealRoadGetsTheEnvelopeBack)
{
    Json answer;
    // The name holds characters that a form body must escape. An unescaped & or = would split the
    // field, + would come back as a space, and % would start an escape sequence.
    sendAndWait("/smoke/echo", Json{{"name", "a&b=c ü+%"}, {"count", 5}}, answer);
    EXPECT_EQ(answer, (Json{{"echo", "pong"}, {"n", 7}}));   // the envelope's data

    const auto requests = m_app.requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& request = requests[0];
    EXPECT_EQ(request["path"], "/smoke/echo");
    EXPECT_EQ(request["status"], 200);
    EXPECT_TRUE(request["checks"].empty()) << request["checks"].dump();   // _ak, order, _verr and encoding held

    // Kept as a list of pairs and not a map, because the order of the parameters is part of what
    // is checked.
    std::vector<std::pair<std::string, std::string>> params;
    for (const auto& pair : request["params"])
        params.emplace_back(pair[0], pair[1]);
    // Two fields from the caller and seven common ones.
    ASSERT_EQ(params.size(), 9u) << request["body"];
    const std::vector<std::pair<std::string, std::string>> sent{{"count", "5"}, {"name", "a&b=c ü+%"}};
    std::vector<std::pair<std::string, std::string>> own(params.begin(), params.begin() + 2);
    std::sort(own.begin(), own.end());   // the caller's fields come first, in no fixed order
    EXPECT_EQ(own, sent) << "decodes back to the sent values";
    const std::vector<std::string> common{"token", "_pfid", "_sid", "_verb", "_verr", "_ak", "_chid"};
    // The common fields start at index 2, after the caller's two. So `token` is params[2],
    // `_verr`, the fifth, is params[6], and `_chid` is params[8]; the value checks below use these
    // indices.
    for (size_t i = 0; i < common.size(); ++i)
        EXPECT_EQ(params[2 + i].first, common[i]);
    EXPECT_EQ(params[2].second, "TOK");
    EXPECT_EQ(params[3].second, "p9");
    EXPECT_EQ(params[4].second, "3");
    EXPECT_EQ(params[6].second, "7");
    EXPECT_EQ(params[8].second, "chid9");
    EXPECT_TRUE(m_app.errors().empty());
}

TEST_F(AppHarnessRoad, AReplyArrivesAtTheSameGameTimeWhateverItsDelay)
{
    m_app.advance(0.5);   // the clock runs while nothing is in flight
    Json answer;
    // Each request is measured from its own sending time, so the half second above and the time of
    // the first request do not count in the comparison.
    const double sentQuick = m_app.runtime().getGameTime();
    const double quick = sendAndWait("/smoke/quick", std::nullopt, answer) - sentQuick;
    EXPECT_EQ(answer, (Json{{"late", false}}));
    const double sentSlow = m_app.runtime().getGameTime();
    const double slow = sendAndWait("/smoke/slow", std::nullopt, answer) - sentSlow;
    EXPECT_EQ(answer, (Json{{"late", true}}));
    EXPECT_NEAR(sentQuick, 0.5, 1e-6);
    EXPECT_GE(quick, 0);
    EXPECT_DOUBLE_EQ(slow, quick);   // 0.6 s of real delay moved the game clock not at all
}

TEST(AppHarnessBoot, TheClientReadsTheWrittenSettingsAndItsDataFolder)
{
    AppHarness app(AppHarness::demoWorld());
    const auto& settings = app.context().settings();
    EXPECT_EQ(settings.gateway(), "http://" + app.gameHost());
    EXPECT_EQ(settings.socketPort(), app.server().socketPort());
    EXPECT_EQ(settings.rsValue(), "devRS2024");   // the packaged file still applies below --config
    // The store's file must lie directly in this run's data folder, which keeps runs with
    // different folders from sharing saved values.
    EXPECT_EQ(fs::path(app.context().store().path()).parent_path(), fs::path(app.dataDir()));
    const auto& searchPaths = engine::Files::instance().searchPaths();
    ASSERT_GE(searchPaths.size(), 2u);                          // packaged subfolders follow
    EXPECT_EQ(searchPaths[0], app.dataDir() + "/hotupdate/");   // downloads shadow the packaged files
    EXPECT_EQ(searchPaths[1], CLIENT_SOURCE_DIR "/res/");

    // An error escaping a callback is collected and lands in the data folder's error log.
    app.runtime().getScheduler().schedule([](float) { throw std::runtime_error("boom in a timer"); }, 0, 1);
    app.advance(0.1);
    // The whole list is compared, so the error must be collected once and no other may have come
    // up since the boot.
    EXPECT_EQ(app.errors(), (std::vector<std::string>{"boom in a timer"}));
    const std::string log = fileText(app.dataDir() + "/" + platform::ErrorLog::kFileName);
    EXPECT_NE(log.find("1.0.6_7"), std::string::npos) << log;   // the session line
    EXPECT_NE(log.find("boom in a timer"), std::string::npos) << log;
}

TEST(AppHarnessBoot, TheDemoWorldAnswersAtTheWrittenGateway)
{
    AppHarness app(AppHarness::demoWorld());
    std::optional<Json> reply;
    // Posts through the HTTP client directly, without a controller, so the callback gets the raw
    // status and body and has to decode the envelope itself.
    app.context().http().post(app.context().settings().gateway() + "/init", "plat=desktop", {},
                              [&](int status, const std::string& body) {
                                  EXPECT_EQ(status, 200);
                                  reply = decodeJson(body);
                              });
    ASSERT_TRUE(app.runUntil([&] { return reply.has_value(); }, kBound));
    // Asserted first, since a body that is not an object would make the reads below meaningless;
    // the dump then shows what came.
    ASSERT_TRUE(reply->is_object()) << reply->dump();
    EXPECT_EQ(readInt(*reply, "ok"), 1);
    const Json servers = readArray(*reply, "server_list");
    ASSERT_EQ(servers.size(), 4u);
    for (const auto& server : servers)
        EXPECT_EQ(readString(server, "host"), app.gameHost());   // the placeholders name this run's port
}

TEST(AppHarnessBoot, ASettingsFileThatCannotBeUsedStopsTheBoot)
{
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const fs::path folder = fs::path(CLIENT_BINARY_DIR) / "app-harness-tmp" / ("boot-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // The text breaks off after the key, so it can't be parsed. The stream is a temporary that
    // closes at the end of this statement, so the file is complete on disk before a boot reads it.
    // missing.json is never written.
    std::ofstream(folder / "broken.json") << "{\"gateway\": ";
    // The search paths belong to a process-wide instance, so they are saved before the boots and
    // put back afterwards for the tests that follow in the same process.
    const auto searchPaths = engine::Files::instance().searchPaths();
    for (const auto* name : {"missing.json", "broken.json"}) {
        engine::LaunchOptions options;
        options.dataDir = (folder / "data").string();
        options.config = (folder / name).string();
        AppBoot boot(options, CLIENT_SOURCE_DIR "/res", false);
        EXPECT_FALSE(boot.ok()) << name;
        // The message must name the file at fault; failing with some other text is not enough.
        EXPECT_NE(boot.error().find(name), std::string::npos) << boot.error();
    }
    engine::Files::instance().setSearchPaths(searchPaths);
    engine::Files::instance().setWritablePath("");
    // Both boots are gone by now, as each one ends with its round of the loop, so none of them
    // still uses the folder.
    fs::remove_all(folder);
}

} // namespace
