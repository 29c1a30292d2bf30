#pragma once

#include "app/core/AppContext.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/frame/support/HomeWorld.h"
#include "app/raids/scene/GuiBossViewCtrl.h"
#include "app/raids/scene/RaidNodeStandIn.h"
#include "app/raids/scene/WordBossCtrl.h"
#include "app/raids/support/RecordingSocket.h"
#include "app/raids/support/StandInLog.h"
#include "data/JsonRead.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace raidtest {

inline const Json kRoom{{"no", 7}, {"room_no", 701}, {"card_name", "Frost Giant"}};

// A boss record of the fight with its running numbers.
inline Json attackPush(const Json& number, const Json& step, bool withBoss = true)
{
    Json data{{"wbb_state", 2}, {"atk_num", number}, {"atk_len", step}, {"atk_user", {{"uid", 1}, {"t_atk", {10}}}}};
    if (withBoss)
        data["boss"] = {{"blood", 100}, {"card_name", "Wyrm"}};
    return Json{{"ok", 1}, {"data", data}};
}

// Hands the scene's drawn nodes over to stand-ins, so that a test of the
// protocol sees every call the controller makes to them.
inline void standInScene(RaidCtrl& raid)
{
    raid.bossNode = RaidNodeStandIn::create("bossNode", raid.visibleSize);
    raid.top10RoleNode = RaidNodeStandIn::create("top10RoleNode", raid.visibleSize);
    raid.teamRolesNode = RaidNodeStandIn::create("teamRolesNode", raid.visibleSize);
    raid.killerNode = RaidNodeStandIn::create("killerNode", raid.visibleSize);
    raid.otherRolesNode = RaidNodeStandIn::create("otherRolesNode", raid.visibleSize);
    raid.remoteNode = RaidNodeStandIn::create("remoteNode", raid.visibleSize);
    raid.titleInfoNode = RaidNodeStandIn::create("titleInfoNode", raid.visibleSize);
    raid.topMenuNode = RaidNodeStandIn::create("topMenuNode", raid.visibleSize);
    raid.bottomMenuNode = RaidNodeStandIn::create("bottomMenuNode", raid.visibleSize);
}

// The real main scene and home tab over the demo world's state, with the push
// socket recorded, and the raids pushed on the home tab's stack.
class RaidWorld : public hometest::HomeWorld {
protected:
    explicit RaidWorld(AppHarness::Options options = AppHarness::demoWorld()) : HomeWorld(std::move(options))
    {
        app.context().setSocket(socket);
        RaidNodeStandIn::log().clear();
    }
    ~RaidWorld() override
    {
        MainScene::removeMainSceneData();   // the raids go while what they call back still lives
        RaidNodeStandIn::log().clear();
    }

    // Pushes the raid and waits for its first state reply to be handled.
    template <class Raid>
    std::shared_ptr<Raid> push(const std::function<std::shared_ptr<Raid>()>& make, const std::string& statePath)
    {
        if (!main)
            open();
        const size_t before = requestsTo(statePath);
        auto raid = make();
        TabBarController::pushCtrl(raid);
        EXPECT_TRUE(waitForRequests(statePath, before + 1)) << statePath;
        return raid;
    }
    std::shared_ptr<WordBossCtrl> openWorld()
    {
        return push<WordBossCtrl>([] { return WordBossCtrl::create(); }, "/worldboss/index");
    }
    std::shared_ptr<GuiBossViewCtrl> openGuild()
    {
        return push<GuiBossViewCtrl>(
            [this] {
                return GuiBossViewCtrl::create(kRoom, [this](int operateType) { reopened.push_back(operateType); });
            },
            "/guild/boss_index");
    }

    // The guild raid or the world raid.
    std::shared_ptr<RaidCtrl> openRaid(bool guild)
    {
        if (guild)
            return openGuild();
        return openWorld();
    }

    void foreground()
    {
        app.runtime().getEventDispatcher().dispatchCustomEvent(engine::Runtime::kForegroundEvent);
    }

    std::shared_ptr<RecordingSocket> socket = std::make_shared<RecordingSocket>();
    std::vector<int> reopened;
};

}  // namespace raidtest
