#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/login/LoginWorld.h"
#include "harness/LoggedInWorld.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/raids/rooms/GuiBossCell.h"
#include "app/raids/rooms/GuiBossCtrl.h"
#include "app/raids/scene/GuiBossViewCtrl.h"
#include "app/raids/crowd/OtherRolesGroup.h"
#include "app/raids/scene/RaidBanner.h"
#include "app/raids/menus/RaidBottomMenu.h"
#include "app/raids/scene/RaidNodeStandIn.h"
#include "app/raids/scene/WordBossCtrl.h"
#include "app/raids/support/StandInLog.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using logintest::kBound;
using raidtest::drawnNumbers;

constexpr double kPushBound = 3000;   // game seconds: the pushes come on the server's clock
const std::vector<std::string> kStreamOrder{"101", "102", "103", "104", "105", "107",
                                            "110", "111", "112", "113", "114"};

// The demo world from the title screen to the main frame, then into the raids,
// with the real push socket against the fake server.
class RaidFlow : public apptest::LoggedInWorld<> {
protected:
    RaidFlow() { RaidNodeStandIn::log().clear(); }
    ~RaidFlow() override { RaidNodeStandIn::log().clear(); }

    MainScene* login() { return logIn(1, true, 0.2); }
    // Frames the client sent of a type, as the server recorded them.
    [[nodiscard]] std::vector<fakeserver::Json> sent(int type) const { return apptest::sentFrames(app, type); }
    [[nodiscard]] static fakeserver::Json bodyOf(const fakeserver::Json& frame) { return apptest::frameBody(frame); }
    bool waitForSent(int type, size_t count, double bound = kPushBound)
    {
        return app.runUntil([&] { return sent(type).size() >= count; }, bound);
    }
    // Navigation code 16, as a server popup's button runs it.
    std::shared_ptr<WordBossCtrl> openWorldRaid(MainScene& main)
    {
        main.executeAction({{"action", 2}, {"url", 16}});
        if (auto raid = std::dynamic_pointer_cast<RaidCtrl>(TabBarController::getTopCtrl()))
            recordTitle(*raid);
        app.advance(0.2);
        return std::dynamic_pointer_cast<WordBossCtrl>(TabBarController::getTopCtrl());
    }
    // The order of the drawn records is read from the title's calls: a stand-in
    // takes them, put in before the first reply can arrive.
    static void recordTitle(RaidCtrl& raid)
    {
        raid.titleInfoNode = RaidNodeStandIn::create("titleInfoNode", raid.visibleSize);
    }
};

TEST_F(RaidFlow, CodeSixteenOpensTheWorldRaidWhichDrawsTheFightAndTheStreamInOrderAndBackLeaves)
{
    ASSERT_NE(login(), nullptr);
    auto raid = openWorldRaid(*main);
    ASSERT_NE(raid, nullptr) << "code 16 pushes the world raid";
    EXPECT_FALSE(raid->isTabBarVisible) << "a screen of no size class hides both bars";
    EXPECT_FALSE(raid->isHeadVisible);

    ASSERT_TRUE(waitForSent(31, 1)) << "the room is joined";
    const auto state = requestsTo("/worldboss/index");
    ASSERT_EQ(state.size(), 1u);
    EXPECT_LT(state.front()["seq"].get<long>(), sent(31).front()["seq"].get<long>()) << "31 follows the reply";
    const std::vector<std::string> fighting{"titleInfoNode.appearLabeltime", "titleInfoNode.setData"};
    const auto drawn = raidtest::callsSince();
    ASSERT_GE(drawn.size(), fighting.size());
    EXPECT_EQ(std::vector<std::string>(drawn.begin(), drawn.begin() + fighting.size()), fighting)
        << "the state reply is drawn as a running fight";
    EXPECT_EQ(raid->wbb_state_value, "2");
    auto* banner = dynamic_cast<RaidBanner*>(raid->remoteNode.get());
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->box(), nullptr) << "no banner while the fight runs";
    auto* bottom = dynamic_cast<RaidBottomMenu*>(raid->bottomMenuNode.get());
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->counterLabel().getString(), "6/10") << "the reply's action points";

    ASSERT_TRUE(app.runUntil([] { return drawnNumbers().size() >= kStreamOrder.size(); }, kPushBound))
        << ::testing::PrintToString(drawnNumbers());
    app.advance(2);
    EXPECT_EQ(drawnNumbers(), kStreamOrder) << "in order, reversed, across the gap, without the repeat";
    EXPECT_EQ(raid->wbb_state_value, "2") << "the stream kills nothing; the killing blow follows an own attack";
    EXPECT_FALSE(raid->isBossDead());
    // The room's twenty players less the top ten, and the ones who joined while a slot was
    // free; the top-ten player who left was never in the crowd, and two crowd players left.
    auto* crowd = dynamic_cast<OtherRolesGroup*>(raid->otherRolesNode.get());
    ASSERT_NE(crowd, nullptr);
    EXPECT_EQ(crowd->shownCount(), 15u);
    const std::set<int> gone{200012, 200015, 200026, 200029, 200030};
    for (int uid = 200001; uid <= 200030; ++uid)
        EXPECT_EQ(crowd->roleOf(std::to_string(uid)) != nullptr, uid > 200010 && !gone.contains(uid)) << uid;

    app.tap(*raid->getChildByName("raidBack"));
    ASSERT_TRUE(waitForSent(33, 1, kBound));
    app.advance(0.5);
    EXPECT_NE(TabBarController::getTopCtrl(), raid) << "then it pops";
    app.advance(1);
    EXPECT_EQ(sent(33).size(), 1u);
}

TEST_F(RaidFlow, ATabSwitchLeavesTheWorldRoomOnceAndOnlyAnOpenRaidRejoinsOnReconnect)
{
    ASSERT_NE(login(), nullptr);
    auto raid = openWorldRaid(*main);
    ASSERT_NE(raid, nullptr);
    ASSERT_TRUE(waitForSent(31, 1));
    ASSERT_TRUE(app.runUntil([] { return drawnNumbers().size() >= kStreamOrder.size(); }, kPushBound))
        << ::testing::PrintToString(drawnNumbers());

    // A lost link while the raid is open: the socket logs in again and rejoins the room.
    const size_t logins = sent(1).size();
    app.server().pushServer().control({.closeAll = true});
    ASSERT_TRUE(waitForSent(31, 2)) << "re-sent after the accept";
    app.advance(3);
    EXPECT_GT(sent(1).size(), logins);
    EXPECT_EQ(drawnNumbers(), kStreamOrder) << "the room's stream again is all repeats";

    main->tabBarController()->setTabBarIndex(2);
    ASSERT_TRUE(waitForSent(33, 1, kBound));
    app.advance(1);
    EXPECT_EQ(sent(33).size(), 1u) << "left once";

    // After the release nothing is announced again.
    const size_t loginsAfter = sent(1).size();
    app.server().pushServer().control({.closeAll = true});
    ASSERT_TRUE(waitForSent(1, loginsAfter + 1)) << "the socket logs in again";
    app.advance(2);
    EXPECT_EQ(sent(31).size(), 2u);
    EXPECT_EQ(sent(33).size(), 1u);
}

TEST_F(RaidFlow, TheRoomListFollowsItsPushesAndARoomIsEnteredAndLeftWithTheListReopened)
{
    ASSERT_NE(login(), nullptr);
    auto reopened = std::make_shared<std::vector<int>>();   // the raid may outlive the test body
    // The host: asks for the rooms and presents the list, as the guild hall does.
    main->sendRequest("guild_act_boss_list", [reopened](const Json& reply) {
        if (!readArray(reply, "list").empty())
            AppContext::get().frame().presenModelViewCtrl(
                GuiBossCtrl::create(reply, [reopened](int operateType) { reopened->push_back(operateType); }));
    });
    ASSERT_TRUE(app.runUntil([&] { return main->modalCount() == 1; }, kBound));
    auto list = std::dynamic_pointer_cast<GuiBossCtrl>(main->getViewCtrlByIndex(1));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(app.runUntil([&] { return list->rooms().size() == 2; }, kPushBound)) << "room 3 goes";
    app.advance(1);
    EXPECT_EQ(readInt(list->rooms()[0], "online_num"), 12);
    EXPECT_EQ(readInt(list->rooms()[1], "online_num"), 5) << "the text-named push matched nothing";
    EXPECT_EQ(list->countLabel()->getString(), "2/5");

    auto* row = dynamic_cast<GuiBossCell*>(list->table()->cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    app.tap(*row->challengeButton());
    const auto pushed = [] { return std::dynamic_pointer_cast<GuiBossViewCtrl>(TabBarController::getTopCtrl()); };
    ASSERT_TRUE(app.runUntil([&] { return pushed() != nullptr; }, kBound));
    auto raid = pushed();
    recordTitle(*raid);
    app.advance(0.3);
    EXPECT_EQ(main->modalCount(), 0u);
    ASSERT_TRUE(waitForSent(55, 1));
    const auto join = bodyOf(sent(55).front());
    EXPECT_EQ(join["no"], 1);
    EXPECT_EQ(join["gid"], 5);
    EXPECT_EQ(join["room_no"], 101);
    ASSERT_TRUE(app.runUntil([] { return drawnNumbers().size() >= kStreamOrder.size(); }, kPushBound))
        << ::testing::PrintToString(drawnNumbers());
    app.advance(2);
    EXPECT_EQ(drawnNumbers(), kStreamOrder);

    // A lost link: the room is joined again after the new accept.
    app.server().pushServer().control({.closeAll = true});
    ASSERT_TRUE(waitForSent(55, 2)) << "re-sent after the accept";

    app.back();
    ASSERT_TRUE(waitForSent(57, 1, kBound));
    app.advance(1);
    EXPECT_EQ(sent(57).size(), 1u);
    EXPECT_EQ(bodyOf(sent(57).front())["no"], 1);
    EXPECT_EQ(*reopened, std::vector<int>{1});
    EXPECT_NE(TabBarController::getTopCtrl(), raid);

    const size_t logins = sent(1).size();
    app.server().pushServer().control({.closeAll = true});
    ASSERT_TRUE(waitForSent(1, logins + 1)) << "the socket logs in again";
    app.advance(2);
    EXPECT_EQ(sent(55).size(), 2u) << "nothing is announced for a released raid";
    EXPECT_EQ(sent(57).size(), 1u);
}

}  // namespace
