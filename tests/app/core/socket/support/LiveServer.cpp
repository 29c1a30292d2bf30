#include "app/core/socket/support/LiveServer.h"

#include "app/core/support/TestApp.h"

#include <chrono>
#include <thread>

namespace sockettest {

using namespace std::chrono_literals;

std::unique_ptr<fakeserver::FakeServer> LiveServer::start(const std::string& name, const fakeserver::Json& caseDocument)
{
    fakeserver::FakeServerConfig config;
    config.casesDir = CLIENT_BINARY_DIR;
    config.caseDocuments = std::vector<std::pair<std::string, fakeserver::Json>>{{name, caseDocument}};
    fakeserver::Settings settings;
    settings.loginSalt = apptest::kLoginSalt;
    settings.requestSalt = apptest::kRequestSalt;
    settings.rsValue = "rs";
    config.settings = settings;
    auto server = std::make_unique<fakeserver::FakeServer>(config);
    server->start();
    return server;
}

bool LiveServer::pumpUntil(EngineHarness& harness, const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        harness.stepFrame();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

}  // namespace sockettest
