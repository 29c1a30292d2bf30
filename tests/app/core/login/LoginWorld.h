#pragma once

#include "app/core/state/AppGlobals.h"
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

// The recorded requests to one path, in order.
inline std::vector<fakeserver::Json> requestsTo(const AppHarness& app, const std::string& path)
{
    std::vector<fakeserver::Json> found;
    for (const auto& request : app.requests())
        if (request["path"] == path)
            found.push_back(request);
    return found;
}

// The frames the client sent of one type, as the server recorded them.
inline std::vector<fakeserver::Json> sentFrames(const AppHarness& app, int type)
{
    std::vector<fakeserver::Json> frames;
    for (const auto& frame : app.frames())
        if (frame["dir"] == "in" && frame.value("type", -1) == type)
            frames.push_back(frame);
    return frames;
}

// A recorded frame's body, kept as text or as JSON.
inline fakeserver::Json frameBody(const fakeserver::Json& frame)
{
    const auto& body = frame["body"];
    return body.is_string() ? fakeserver::Json::parse(body.get<std::string>()) : body;
}

// The booted client with the login screen opened over a fresh scene (the title screen
// is replaced before it asks anything), the server list answered.
class LoginWorld {
public:
    explicit LoginWorld(fakeserver::Json routes, const std::string& lastServer = {})
        : app(AppHarness::withCases("login.json", cases(std::move(routes))))
    {
        apptest::openAsPlaceholders(app.context().screens(), {"MainScene"});   // the login ends where the frame begins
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
        return logintest::requestsTo(app, path);
    }
    [[nodiscard]] size_t count(const std::string& path) const { return requestsTo(path).size(); }

    // The decoded form fields of a recorded request.
    [[nodiscard]] static std::vector<std::pair<std::string, std::string>> params(const fakeserver::Json& request)
    {
        std::vector<std::pair<std::string, std::string>> fields;
        for (const auto& pair : request["params"])
            fields.emplace_back(pair[0], pair[1]);
        return fields;
    }
    [[nodiscard]] static std::string param(const fakeserver::Json& request, const std::string& key)
    {
        for (const auto& [name, value] : params(request))
            if (name == key)
                return value;
        return "<absent>";
    }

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
