#pragma once

#include "app/core/state/AppGlobals.h"
#include "app/core/screens/ScreenNames.h"
#include "data/JsonRead.h"
#include "platform/http/HttpClient.h"
#include "platform/store/KvStore.h"
#include "app/core/AppScene.h"
#include "app/core/BaseCtrl.h"
#include "app/core/login/WelcomeCtrl.h"
#include "app/core/login/LoginHandOver.h"
#include "engine/core/Runtime.h"
#include "harness/AppHarness.h"
#include "app/core/support/PlaceholderScreens.h"
#include "harness/RecordedRequests.h"

#include <string>
#include <utility>
#include <vector>

namespace logintest {

constexpr double kBound = 10;   // game seconds; replies come in no game time at all

// The server list of the gateway: `count` servers named "S1", "S2" ..., with the statuses given
// (else 1), all on this run's fake server.
inline fakeserver::Json serverList(int count, const std::vector<int>& statuses = {})
{
    fakeserver::Json list = fakeserver::Json::array();
    for (int i = 1; i <= count; ++i) {
        const int status = static_cast<size_t>(i - 1) < statuses.size() ? statuses[i - 1] : 1;
        list.push_back({{"id", i}, {"name", "S" + std::to_string(i)}, {"status", status}, {"host", "{{http}}"},
                        {"pfid", "demo"}, {"real_id", 1000 + i}});
    }
    return list;
}

inline fakeserver::Json route(const std::string& path, fakeserver::Json body, fakeserver::Json params = nullptr)
{
    fakeserver::Json entry{{"path", path}, {"reply", {{"body", std::move(body)}}}};
    if (!params.is_null())
        entry["params"] = std::move(params);
    return entry;
}

inline fakeserver::Json cases(fakeserver::Json routes)
{
    return {{"routes", std::move(routes)}};
}

// The booted client with the login screen opened over a fresh scene (the title screen
// is replaced before it asks anything), the server list answered.
class LoginWorld {
public:
    explicit LoginWorld(fakeserver::Json routes, const std::string& lastServer = {})
        : app(AppHarness::withCases("login.json", cases(std::move(routes))))
    {
        apptest::openAsPlaceholders(app.context().screens(), {screen::MainScene});   // the login ends where the frame begins
        if (!lastServer.empty())
            app.context().store().setString("lastServer", lastServer);
        welcome = BaseCtrl::create<WelcomeCtrl>(Json::object());
        welcome->setName("WelcomeCtrl");
        app.runtime().replaceScene(createScene(welcome));
        app.runUntil([this] { return count("/init") > 0 && app.context().http().inFlightCount() == 0; }, kBound);
        app.advance(0.1);
    }

    [[nodiscard]] std::vector<fakeserver::Json> requestsTo(const std::string& path) const
    {
        return apptest::requestsTo(app, path);
    }
    [[nodiscard]] size_t count(const std::string& path) const { return requestsTo(path).size(); }

    // Taps a button and lets its shrink-back and the replies run.
    void tapAndSettle(const engine::Node& node)
    {
        app.tap(node);
        app.advance(0.3);
    }

    AppHarness app;
    std::shared_ptr<WelcomeCtrl> welcome;
};

}  // namespace logintest
