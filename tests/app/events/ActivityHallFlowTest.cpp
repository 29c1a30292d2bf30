// The demo world from the title screen to tab 4, over the real push socket: the
// lobby fills from its packets, the own figure walks on a tap, another figure's
// tip blocks and challenges with the demo fight played through the fight scene,
// and a packet under the arena screen changes the map without an effect.
#include "app/core/AppContext.h"
#include "app/chat/ChatBlockList.h"
#include "harness/LoggedInWorld.h"
#include "app/core/login/LoginWorld.h"
#include "app/core/socket/PacketType.h"
#include "app/core/state/AppGlobals.h"
#include "app/battle/FightCtrl.h"
#include "app/events/hall/ActivityHallCtrl.h"
#include "app/events/hall/ActivityMapView.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/frame/support/SignedClient.h"
#include "data/JsonRead.h"
#include "engine/core/NodeQuery.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using logintest::kBound;

constexpr double kPushBound = 3000;   // game seconds: the pushes come on the server's clock
constexpr int kOpenSlot = 9;          // third row: clear of the entries and the pedestal
constexpr int kTipSlot = 10;
constexpr int kChallenged = 210002;   // the demo answers his challenge with a fight that ends with a message
const std::string kFightMessage = "You climbed to place 8 of the ladder.";

class ActivityHallFlow : public apptest::LoggedInWorld<> {
protected:
    [[nodiscard]] size_t sentByClient(int type) const { return apptest::sentFrames(app, type).size(); }

    // Logs in, selects tab 4 and waits for the lobby's stream to end with the sixty.
    ActivityHallCtrl* openHallAndWaitForTheSixty()
    {
        EXPECT_NE(logIn(1, true, 0.2), nullptr);
        if (!main)
            return nullptr;
        main->tabBarController()->setTabBarIndex(4);
        EXPECT_TRUE(app.runUntil([&] { return requestCount("/activity/room") > 0; }, kBound));
        auto* hall = dynamic_cast<ActivityHallCtrl*>(TabBarController::getTopCtrl().get());
        EXPECT_NE(hall, nullptr);
        if (!hall)
            return nullptr;
        EXPECT_TRUE(app.runUntil([hall] { return hall->mapView()->figure(210001) != nullptr; }, kPushBound));
        return hall;
    }
    // A lobby packet pushed by the server now, then the frames until `done`.
    bool push(int type, const Json& data, const std::function<bool()>& done)
    {
        const Json body{{"ok", 1}, {"data", data}};
        app.server().pushServer().push({fakeserver::FrameScript::simple(type, body.dump())});
        return app.runUntil(done, kBound);
    }
    // Frees a slot by the departure of whoever stands on it.
    bool clearSlot(ActivityMapView& map, int n)
    {
        const Json uid = field(map.slots()[static_cast<size_t>(n - 1)].userData, "uid");
        return push(PacketType::PK_PushLogout, {{"uid", uid}}, [&map, n] { return map.slots()[n - 1].isEmpty(); });
    }
    void tapSlot(ActivityMapView& map, int n)
    {
        app.tap(map.convertToWorldSpace(ActivityMapView::slotTable()[static_cast<size_t>(n - 1)].point));
        app.advance(0.5);
    }
    [[nodiscard]] size_t alertsShowing(const std::string& text) const
    {
        return engine::NodeQuery::findAll(*app.scene(), [&text](const engine::Node& n) {
                   return std::string(n.className()) == "AlertView" && n.dumpText() == text;
               }).size();
    }
};

TEST_F(ActivityHallFlow, TabFourEntersTheLobbyFollowsItsPushesAndLeavesWithTheTab)
{
    ASSERT_NE(logIn(1, true, 0.2), nullptr);
    main->tabBarController()->setTabBarIndex(4);
    ASSERT_TRUE(app.runUntil([&] { return requestCount("/activity/room") > 0; }, kBound));
    auto* hall = dynamic_cast<ActivityHallCtrl*>(TabBarController::getTopCtrl().get());
    ASSERT_NE(hall, nullptr);
    ASSERT_TRUE(app.runUntil([&] { return sentByClient(PacketType::PK_ClientLobby) >= 1; }, kBound));

    // The twelve: ten others (one without uid is left out) and the player.
    ActivityMapView& map = *hall->mapView();
    ASSERT_TRUE(app.runUntil([&] { return map.figureCount() == 11; }, kPushBound));
    EXPECT_EQ(map.figure(100001)->posIndex, 1);
    // An arrival with its effect, then a departure with its effect.
    engine::Node& content = *map.contentView();
    ASSERT_TRUE(app.runUntil([&] { return map.figure(200020) != nullptr; }, kPushBound));
    EXPECT_NE(content.getChildByName("enterEffect"), nullptr);
    ASSERT_TRUE(app.runUntil([&] { return map.figure(200003) == nullptr; }, kPushBound));
    EXPECT_NE(content.getChildByName("exitEffectBack"), nullptr);
    // The sixty: 51 placed.
    ASSERT_TRUE(app.runUntil([&] { return map.figure(210001) != nullptr; }, kPushBound));
    EXPECT_EQ(map.figureCount(), 52u);
    app.advance(3);   // the effects have ended

    // The arena over the hall: a departure leaves without an effect.
    app.tap(*hall->upButton());
    ASSERT_TRUE(app.runUntil([&] { return TabBarController::getTopCtrl().get() != hall; }, kBound));
    app.advance(0.5);
    ASSERT_EQ(hall->getParent(), nullptr);
    ASSERT_TRUE(push(PacketType::PK_PushLogout, {{"uid", 210001}}, [&] { return map.figure(210001) == nullptr; }));
    EXPECT_EQ(content.getChildByName("exitEffectBack"), nullptr);
    EXPECT_EQ(content.getChildByName("exitEffectFront"), nullptr);
    EXPECT_EQ(map.figureCount(), 51u);
    TabBarController::popCtrl();
    ASSERT_TRUE(app.runUntil([&] { return TabBarController::getTopCtrl().get() == hall; }, kBound));

    main->tabBarController()->setTabBarIndex(1);
    EXPECT_TRUE(app.runUntil([&] { return sentByClient(PacketType::PK_ClientLobbyOut) >= 1; }, kBound));

    // The hall is gone: a socket restart logs in again and re-sends nothing of it.
    app.advance(1);
    const size_t logins = sentByClient(PacketType::PK_ClientLogin);
    app.server().pushServer().control({.restart = true});
    ASSERT_TRUE(app.runUntil([&] { return sentByClient(PacketType::PK_ClientLogin) > logins; }, kPushBound));
    app.advance(2);
    EXPECT_EQ(sentByClient(PacketType::PK_ClientLobby), 1u);
    EXPECT_EQ(sentByClient(PacketType::PK_ClientLobbyOut), 1u);
}

TEST_F(ActivityHallFlow, ATapWalksTheOwnFigureAndAnotherFiguresTipBlocksAndChallenges)
{
    ActivityHallCtrl* hall = openHallAndWaitForTheSixty();
    ASSERT_NE(hall, nullptr);
    ActivityMapView& map = *hall->mapView();
    const Json ownUid = USER_DATA()["uid"];

    // The full map: a departure frees a slot, and a tap there walks the own figure.
    ASSERT_TRUE(clearSlot(map, kOpenSlot));
    tapSlot(map, kOpenSlot);
    EXPECT_EQ(map.figure(ownUid)->posIndex, kOpenSlot);
    EXPECT_TRUE(map.slots()[0].isEmpty());
    EXPECT_EQ(std::count(map.freeList().begin(), map.freeList().end(), ActivityMapView::kOwnSlot), 0);
    EXPECT_EQ(hall->tip(), nullptr);

    // Guest2 comes back onto a slot in reach: his slot and then slot 10 leave, so he takes slot 10.
    ASSERT_TRUE(clearSlot(map, kTipSlot));
    ASSERT_TRUE(push(PacketType::PK_PushLogout, {{"uid", kChallenged}}, [&] { return map.figure(kChallenged) == nullptr; }));
    ASSERT_TRUE(push(PacketType::PK_PushLogin, {{"uid", kChallenged}, {"nickname", "Guest2"}, {"level", 12}},
                     [&] { return map.figure(kChallenged) != nullptr; }));
    ASSERT_EQ(map.figure(kChallenged)->posIndex, kTipSlot);
    app.advance(3);

    tapSlot(map, kTipSlot);
    ASSERT_NE(hall->tip(), nullptr);
    engine::Node* name = app.findByName("tipName");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->dumpText(), "Guest2");
    engine::Node* block = app.findByName("tipBlock");
    ASSERT_NE(block, nullptr);
    app.tap(*block);
    app.advance(0.3);
    EXPECT_NE(app.context().store().getString(ChatBlockList::kFilterKey).find(std::to_string(kChallenged)),
              std::string::npos)
        << "the store holds the uid";

    // The challenge plays the demo fight; back on the hall its message shows once.
    engine::Node* challenge = app.findByName("tipChallenge");
    ASSERT_NE(challenge, nullptr);
    app.tap(*challenge);
    ASSERT_TRUE(app.runUntil([&] { return app.findByClass("FightCtrl") != nullptr; }, kBound));
    EXPECT_EQ(apptest::param(apptest::requestsTo(app, "/fight/combat").front(), "ruid"),
              std::to_string(kChallenged));
    ASSERT_TRUE(app.runUntil([&] { return app.findByName(FightCtrl::kResultName) != nullptr; }, 300));
    for (int tap = 0; tap < 12 && app.runtime().getSceneStackDepth() > 1; ++tap) {
        app.tap(engine::Vec2{375, 600});
        app.runUntil([&] { return app.runtime().getSceneStackDepth() == 1; }, 1.0);
    }
    ASSERT_EQ(app.runtime().getSceneStackDepth(), 1u);
    EXPECT_EQ(TabBarController::getTopCtrl().get(), hall);
    ASSERT_TRUE(app.runUntil([&] { return alertsShowing(kFightMessage) > 0; }, 3)) << "the fight's message";
    EXPECT_EQ(alertsShowing(kFightMessage), 1u);
    EXPECT_TRUE(isAbsent(MSG_NEW_POSITION()));
    hall->onEnter();
    app.advance(0.5);
    EXPECT_EQ(alertsShowing(kFightMessage), 1u) << "a second enter has nothing to show";
}

}  // namespace
