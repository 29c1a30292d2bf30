#include "app/core/AppContext.h"
#include "app/core/login/LoginDriver.h"
#include "app/core/login/LoginWorld.h"
#include "app/core/socket/PacketType.h"
#include "app/core/state/AppGlobals.h"
#include "app/events/ActivityHallCtrl.h"
#include "app/events/ActivityMapView.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "data/JsonRead.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using logintest::kBound;

constexpr double kPushBound = 3000;   // game seconds: the pushes come on the server's clock

// The demo world from the title screen to tab 4, over the real push socket.
class ActivityHallFlow : public ::testing::Test {
protected:
    ~ActivityHallFlow() override { MainScene::removeMainSceneData(); }

    [[nodiscard]] size_t sentByClient(int type) const { return logintest::sentFrames(app, type).size(); }

    AppHarness app{AppHarness::demoWorld()};
    logintest::LoginDriver driver{app};
};

TEST_F(ActivityHallFlow, TabFourEntersTheLobbyFollowsItsPushesAndLeavesWithTheTab)
{
    driver.pick(1, true);
    auto* main = driver.waitFor<MainScene>("MainScene");
    ASSERT_NE(main, nullptr);
    app.advance(0.2);
    main->tabBarController()->setTabBarIndex(4);
    ASSERT_TRUE(app.runUntil([&] { return !logintest::requestsTo(app, "/activity/room").empty(); }, kBound));
    auto* hall = dynamic_cast<ActivityHallCtrl*>(TabBarController::getTopCtrl().get());
    ASSERT_NE(hall, nullptr);
    ASSERT_TRUE(app.runUntil([&] { return sentByClient(PacketType::PK_ClientLobby) >= 1; }, kBound));

    // The twelve: ten others (one without uid is left out) and the player.
    ActivityMapView& map = *hall->mapView();
    ASSERT_TRUE(app.runUntil([&] { return map.figureCount() == 11; }, kPushBound));
    EXPECT_EQ(map.figure(100001)->posIndex, 1);
    // An arrival, then a departure.
    ASSERT_TRUE(app.runUntil([&] { return map.figure(200020) != nullptr; }, kPushBound));
    ASSERT_TRUE(app.runUntil([&] { return map.figure(200003) == nullptr; }, kPushBound));
    // The sixty: 51 placed.
    ASSERT_TRUE(app.runUntil([&] { return map.figure(210001) != nullptr; }, kPushBound));
    EXPECT_EQ(map.figureCount(), 52u);

    main->tabBarController()->setTabBarIndex(1);
    EXPECT_TRUE(app.runUntil([&] { return sentByClient(PacketType::PK_ClientLobbyOut) >= 1; }, kBound));
}

}  // namespace
