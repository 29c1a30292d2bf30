/*
 * Gives the arena tests a client signed in to a local fake server, with frame calls recorded
 * instead of carried out on a real main scene. A test first calls serve() with its routes, then
 * adds a controller to m_base and calls settle() to let its requests finish. After that it reads
 * what was sent with sent() and what was asked of the frame with calls(). The server exists only
 * after serve(), so sent() must not be called earlier.
 */
#pragma once

#include "app/core/AppContext.h"
#include "app/core/channel/LoggedChannelService.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/support/RecordingFrameServices.h"
#include "app/core/support/ShownPicture.h"
#include "app/core/support/TestApp.h"
#include "app/core/support/TestServer.h"
#include "engine/core/Scene.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/ResourceContext.h"
#include "engine/sprites/Sprite.h"
#include "harness/EngineHarness.h"
#include "platform/http/HttpClient.h"

#include "FakeServer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace arenatest {

using fakeserver::Json;

// Maps the client's API names to the paths that the tests serve and look up with sent(). A path
// changed here has to change in the tests' routes too, or their requests go unanswered.
inline constexpr const char* kSettings = R"({"serverApi": {
    "arena": "/arena/index", "arena_fight": "/arena/fight", "show_arena_reset_time": "/arena/show_reset_time",
    "award_rank_list": "/arena/award_rank_list", "top_rank_list": "/rank/top_rank_list",
    "acttopexam_list": "/rank/acttopexam_list", "arena_war_rank_list": "/arenawar/rank_list",
    "arenawar_index": "/arenawar/index", "fightwar_fight": "/arenawar/fight",
    "arenawar_award_list": "/arenawar/award_list", "awardget_award_actvie": "/award/get_award_actvie",
    "userinfo": "/user/info"}})";

// Wraps data in a successful reply: route("/x", {{"a", 1}}) gives path "/x" with a body of ok 1
// and data {"a": 1}. The params key is added only when params is not null.
inline Json route(const std::string& path, Json data, Json params = Json())
{
    Json r{{"path", path}, {"reply", {{"body", {{"ok", 1}, {"data", std::move(data)}}}}}};
    if (!params.is_null())
        r["params"] = std::move(params);
    return r;
}

// The client signed in to a fake server of the test's routes, on an empty scene
// with the recording frame.
class ArenaWorld : public ::testing::Test {
protected:
    ArenaWorld()
    {
        // The scene comes first, so the runtime is already running one when the context is
        // attached to it.
        m_base = m_harness.runEmptyScene();
        m_app.context().attach(m_harness.runtime());
        m_app.context().setFrame(m_frame);
        m_app.context().setChannel(m_channel);
    }
    ~ArenaWorld() override
    {
        // Order matters: an empty scene takes over so the test's screens stop running, then the
        // client's HTTP is shut down, and the server stops last. A test that never called serve()
        // has no server to stop.
        m_harness.runEmptyScene();
        m_harness.advance(0.1);
        m_app.context().http().shutdown();
        if (m_server)
            m_server->stop();
    }

    // The server has to be up before signing in to it. A second call would replace it, along with
    // its recorded requests, so a test passes all its routes at once.
    void serve(const Json& routes)
    {
        m_server = apptest::startTestServer("arena.json", routes);
        apptest::signInTo(*m_server, *m_channel);
    }
    void settle() { apptest::settleRequests(m_harness, m_app.context()); }

    // What each request to `path` carried, as name to value.
    [[nodiscard]] std::vector<std::map<std::string, std::string>> sent(const std::string& path) const
    {
        std::vector<std::map<std::string, std::string>> all;
        for (const auto& entry : m_server->recorder().entries("request")) {
            if (entry["path"] != path)
                continue;
            std::map<std::string, std::string> params;
            // Each parameter is recorded as a name and value pair of strings, so tests compare
            // numbers as text, such as "4". A name sent twice keeps its last value.
            for (const auto& pair : entry["params"])
                params[pair[0].get<std::string>()] = pair[1].get<std::string>();
            all.push_back(params);
        }
        return all;
    }
    // The frame calls of one name, in order.
    [[nodiscard]] std::vector<Json> calls(const std::string& name) const
    {
        std::vector<Json> found;
        for (const auto& call : m_frame->frameCalls())
            if (call["call"] == name)
                found.push_back(call["value"]);
        return found;
    }
    // Whether a sprite shows the picture at `path` (drawn, or missing under that name).
    static bool shows(const engine::Sprite* sprite, const std::string& path)
    {
        return apptest::showsPicture(sprite, path);
    }
    static bool usesMap(const std::shared_ptr<engine::Texture>& texture, const std::string& path)
    {
        // Compares identity, not pixels: the texture must be the very object the cache holds for
        // the path. The leading check keeps a null texture from counting as a match.
        return texture && texture == engine::ResourceContext::current().textures().get(path);
    }

    // Members are destroyed in reverse order, so the app declared first outlives the harness, the
    // scene and the server.
    apptest::TestApp m_app{kSettings};
    EngineHarness m_harness;
    std::shared_ptr<engine::Scene> m_base;
    std::shared_ptr<apptest::RecordingFrameServices> m_frame = std::make_shared<apptest::RecordingFrameServices>();
    std::shared_ptr<LoggedChannelService> m_channel = std::make_shared<LoggedChannelService>();
    std::unique_ptr<fakeserver::FakeServer> m_server;
};

}  // namespace arenatest
