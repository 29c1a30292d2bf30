#pragma once

#include "app/chat/BarrageCtrl.h"
#include "app/chat/BarrageOverlay.h"
#include "app/core/AppScene.h"
#include "app/core/channel/LoggedChannelService.h"
#include "app/core/state/AppGlobals.h"
#include "engine/sprites/Sprite.h"
#include "harness/AppHarness.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace chattest {

inline constexpr double kBound = 10;   // game seconds; replies come in no game time at all
inline const Json kWorld{{"chat_type", 1}, {"title", "World"}};
inline const Json kGuild{{"chat_type", 7}, {"title", "Guild"}, {"subtype", 5}};

using Params = std::vector<std::pair<std::string, std::string>>;

// The client against the demo world's chat routes, signing for server 3 as
// the demo player (uid 100001), with a chat layer in the running scene.
class ChatWorld : public ::testing::Test {
protected:
    ChatWorld()
    {
        gameState().modules().replace("BarrageCtrl");
        auto channel = std::make_shared<LoggedChannelService>();
        channel->setIds("vkdev", "chid9");
        app.context().setChannel(channel);
        USER_DATA()["server"] = {{"host", app.gameHost()}, {"id", 3}, {"pfid", "p9"}};
        USER_DATA()["uid"] = 100001;
        gameSys().token = "TOK";
    }
    ~ChatWorld() override
    {
        if (layer && !layer->isFreed())
            layer->freeCustomData();
        layer.reset();
        gameState().modules().replace("BarrageCtrl");
    }

    // A fresh layer on a fresh scene; a fight's layer with `fightInfo`.
    BarrageCtrl& openLayer(const Json& fightInfo = Json())
    {
        if (layer && !layer->isFreed())
            layer->freeCustomData();
        layer = BaseCtrl::create<BarrageCtrl>([this](const Json& message) { sent.push_back(message); },
                                              fightInfo.is_null() ? 0 : 2);
        if (!fightInfo.is_null())
            layer->setFightInfo(fightInfo);
        app.runtime().replaceScene(createScene(layer));
        app.advance(0.1);
        return *layer;
    }

    [[nodiscard]] size_t requestCount(const std::string& path) const { return apptest::requestsTo(app, path).size(); }
    // Waits for one more request to `path` and gives its own fields (the common seven dropped).
    Params waitForRequest(const std::string& path, size_t before)
    {
        EXPECT_TRUE(app.runUntil([&] { return requestCount(path) > before; }, kBound)) << path;
        app.advance(0.1);
        Params params = apptest::formFields(apptest::lastTo(app, path));
        if (params.size() >= 7)
            params.resize(params.size() - 7);
        std::sort(params.begin(), params.end());
        return params;
    }
    // Opens the panel through a tap on the chat button and waits for the history.
    void openPanel()
    {
        const size_t before = requestCount("/room/log");
        app.tap(*layer->barrageSprite());
        ASSERT_NE(layer->panel(), nullptr);
        waitForRequest("/room/log", before);
    }
    [[nodiscard]] size_t flying() const { return layer->danmuNode()->getChildrenCount(); }

    AppHarness app{AppHarness::demoWorld()};
    std::shared_ptr<BarrageCtrl> layer;
    std::vector<Json> sent;
};

}  // namespace chattest
