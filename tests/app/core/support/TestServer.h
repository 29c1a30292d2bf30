#pragma once

#include "app/core/channel/LoggedChannelService.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/support/TestApp.h"
#include "harness/EngineHarness.h"
#include "platform/http/HttpClient.h"

#include "FakeServer.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace apptest {

// A started fake server that answers `routes` as the case file `caseName`,
// signing with the tests' salts.
inline std::unique_ptr<fakeserver::FakeServer> startTestServer(const std::string& caseName,
                                                               const fakeserver::Json& routes)
{
    fakeserver::FakeServerConfig config;
    config.casesDir = CLIENT_BINARY_DIR;
    config.caseDocuments =
        std::vector<std::pair<std::string, fakeserver::Json>>{{caseName, fakeserver::Json{{"routes", routes}}}};
    fakeserver::Settings settings;
    settings.loginSalt = kLoginSalt;
    settings.requestSalt = kRequestSalt;
    settings.rsValue = "rs";
    config.settings = settings;
    auto server = std::make_unique<fakeserver::FakeServer>(config);
    server->start();
    return server;
}

// The player signed in to `server`: its game host, a token and the channel's ids.
inline void signInTo(const fakeserver::FakeServer& server, LoggedChannelService& channel)
{
    USER_DATA()["server"] = {{"host", "127.0.0.1:" + std::to_string(server.httpPort())}, {"id", 1}};
    gameSys().token = "TOK";
    channel.setIds("vkdev", "chid9");
}

// Steps frames until no request is in flight, then a tenth of a second more; the
// five seconds of wall time only stop a broken test.
inline void settleRequests(EngineHarness& harness, AppContext& context)
{
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    do {
        harness.stepFrame();
        std::this_thread::sleep_for(1ms);
    } while (context.http().inFlightCount() > 0 && std::chrono::steady_clock::now() < deadline);
    harness.advance(0.1);
}

}  // namespace apptest
