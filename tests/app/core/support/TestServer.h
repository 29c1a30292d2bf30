#pragma once

#include "app/core/support/TestApp.h"

#include "FakeServer.h"

#include <memory>
#include <string>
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

}  // namespace apptest
