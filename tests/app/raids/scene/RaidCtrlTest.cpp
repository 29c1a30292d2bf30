#include "app/chat/BarrageCtrl.h"
#include "app/chat/BarrageOverlay.h"
#include "app/core/channel/SDKManager.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/raids/scene/RaidCtrl.h"
#include "app/raids/support/RaidWorld.h"
#include "data/JsonRead.h"
#include "engine/sprites/Sprite.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using raidtest::attackPush;
using raidtest::RaidWorld;
using Calls = std::vector<std::string>;

// Lets replies that are on their way land, in wall-clock time.
void settle(AppHarness& app)
{
    for (int i = 0; i < 10; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        app.advance(0.05);
    }
}

TEST(RaidFitRule, AShortScreenShiftsTheSceneDownByItsShortfall)
{
    struct Case {
        float height;
        float scale;
        bool shortScreen;
        float shift;
    };
    // 180 for the top menu, 400 scaled for the boss's circle, and 300 to keep free.
    const std::vector<Case> cases{
        {879, 1, true, -1}, {880, 1, false, 0}, {1334, 1, false, 0}, {800, 1, true, -80}, {880, 1.1f, true, -40},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RaidCtrl::isNeedOffPoint(c.height, c.scale), c.shortScreen) << c.height;
        EXPECT_FLOAT_EQ(RaidCtrl::getBackgroundOffPoint(c.height, c.scale).y, c.shift) << c.height;
        EXPECT_FLOAT_EQ(RaidCtrl::getBackgroundOffPoint(c.height, c.scale).x, 0) << c.height;
    }
}

class RaidCtrlTest : public RaidWorld {};

TEST_F(RaidCtrlTest, UpdateDataRedrawsTheNodesOfTheState)
{
    auto raid = openWorld();
    ASSERT_TRUE(app.runUntil([&] { return raid->wbb_state_value.has_value(); }, hometest::kBound));
    raidtest::standInScene(*raid);
    const Calls every{"bossNode.setData", "remoteNode.clearContentNode"};
    // Wraps the calls of one state in those that every drawn record makes: the boss and the
    // clearing of the banner come first, the title's data last. The appear or disappear call for
    // the time label therefore precedes the title's data.
    auto with = [&](Calls more) {
        Calls calls = every;
        calls.insert(calls.end(), more.begin(), more.end());
        calls.push_back("titleInfoNode.setData");
        return calls;
    };
    const Calls fighting = with({"top10RoleNode.setData", "otherRolesNode.play", "bottomMenuNode.setData",
                                 "topMenuNode.setData", "titleInfoNode.appearLabeltime"});
    struct Case {
        const char* name;
        std::optional<std::string> before;
        Json record;
        Calls calls;
        std::optional<std::string> after;
    };
    const std::vector<Case> cases{
        {"no state yet", std::nullopt, Json::object(), with({}), std::nullopt},
        {"not open", std::nullopt, {{"wbb_state", "0"}}, with({"remoteNode.setData", "titleInfoNode.disappearLabeltime"}),
         "0"},
        {"about to open", "0", {{"wbb_state", "1"}},
         with({"remoteNode.setData", "bottomMenuNode.setData", "titleInfoNode.disappearLabeltime"}), "1"},
        {"running", "1", {{"wbb_state", "2"}}, fighting, "2"},
        {"2 as a number", "1", {{"wbb_state", 2}}, fighting, "2"},
        {"a record without a state keeps it", "2", {{"atk_user", {{"uid", 3}}}}, fighting, "2"},
        {"over", "2", {{"wbb_state", "3"}},
         with({"bossNode.setBossStatus", "top10RoleNode.setData", "bottomMenuNode.setData", "topMenuNode.setData",
               "killerNode.setData", "titleInfoNode.disappearLabeltime"}),
         "3"},
        {"an unknown state draws as none", "2", {{"wbb_state", "7"}}, with({}), "7"},
        {"no record draws nothing", "2", Json(), {}, "2"},
        {"nor does a record that is not an object", "2", Json::array({1}), {}, "2"},
    };
    for (const auto& c : cases) {
        // Sets the state directly, so a case does not depend on the one before it.
        raid->wbb_state_value = c.before;
        // The log keeps growing over the cases, and this position cuts out the calls of the
        // current one.
        const size_t from = RaidNodeStandIn::log().size();
        raid->updateData(c.record);
        EXPECT_EQ(raidtest::callsSince(from), c.calls) << c.name;
        EXPECT_EQ(raid->wbb_state_value, c.after) << c.name;
    }

    // The banner's kind follows the state, and `my_atk` is kept until a record brings another.
    raid->updateData({{"wbb_state", 1}, {"my_atk", {{"t_atk", 5}}}});
    // This record has no my_atk, so the 5 read below must come from the record before it.
    raid->updateData({{"wbb_state", 0}});
    std::vector<int> kinds;
    for (const auto& call : RaidNodeStandIn::log())
        if (call.node == "remoteNode" && call.operation == "setData")
            kinds.push_back(readInt(call.argument, "kind"));
    ASSERT_GE(kinds.size(), 2u);
    // The log also holds the banner calls of the cases above, so just the last two are compared.
    EXPECT_EQ((std::vector<int>{kinds[kinds.size() - 2], kinds.back()}), (std::vector<int>{1, 0}));
    EXPECT_EQ(readInt(raid->lastMyAtk(), "t_atk"), 5);
    gameState().modules().replace("WordBossCtrl");
    EXPECT_EQ(readInt(raid->lastMyAtk(), "t_atk"), 5) << "the raid's reset keeps it";
    EXPECT_FALSE(raid->isBossFighting());
}

TEST_F(RaidCtrlTest, HeldPushesAreFlushedEverySystemParmSecondsUntilNoneIsLeft)
{
    struct Case {
        Json parm;
        double interval;
    };
    // The interval is taken from a number or from numeric text. With a missing value or a word it
    // falls back to one second.
    for (const auto& c : std::vector<Case>{{Json(), 1}, {3, 3}, {"3", 3}, {"soon", 1}}) {
        USER_DATA()["wbb_system_parm"] = c.parm;
        auto raid = openWorld();
        raidtest::standInScene(*raid);
        RaidNodeStandIn::log().clear();
        // Push 10 is the first and is drawn at once. 12 and 14 each have step 1, so they wait for
        // 11 and 13, which never come, and need one tick each.
        socket->deliver(110, attackPush(10, 1));
        socket->deliver(110, attackPush(12, 1));
        socket->deliver(110, attackPush(14, 1));
        EXPECT_EQ(raidtest::drawnNumbers(), (std::vector<std::string>{"10"})) << c.parm;
        EXPECT_NE(raid->atk_countdownHandle, 0u);
        // Stops 0.2 s before the tick, and the next advance ends 0.2 s after it. With an interval
        // of 3 the checks fall at 2.8, 3.2, 6.2 and 9.2 seconds.
        app.advance(c.interval - 0.2);
        EXPECT_EQ(raidtest::drawnNumbers().size(), 1u) << c.parm;
        app.advance(0.4);
        EXPECT_EQ(raidtest::drawnNumbers(), (std::vector<std::string>{"10", "12"})) << "one gap a tick: " << c.parm;
        app.advance(c.interval);
        EXPECT_EQ(raidtest::drawnNumbers(), (std::vector<std::string>{"10", "12", "14"})) << c.parm;
        EXPECT_NE(raid->atk_countdownHandle, 0u);
        app.advance(c.interval);
        EXPECT_EQ(raid->atk_countdownHandle, 0u) << "a tick with nothing held stops the timer: " << c.parm;
        // 15 follows directly on 14, so it is applied without a timer. The false leaves out the
        // boss, which keeps it from being drawn.
        socket->deliver(110, attackPush(15, 1, false));
        EXPECT_EQ(raid->pushOrder().atkPreviousNumber, 15) << "a push without a boss moves the numbering on";
        EXPECT_EQ(raidtest::drawnNumbers().size(), 3u) << "and draws nothing";
        clearStacks();
    }
    // The user data outlives the raids opened here, so the entry is removed to keep it from
    // setting the interval of later tests.
    USER_DATA().erase("wbb_system_parm");
}

TEST_F(RaidCtrlTest, AKillPushDuringTheOwnAttackIsHeldAndOnlyTheGuildRaidDrawsItAtOnce)
{
    Json kill = attackPush(2, 1);
    kill["data"]["boss"]["killer"] = {{"uid", 200004}, {"nickname", "Tess"}};
    for (const bool guild : {false, true}) {
        auto raid = openRaid(guild);
        raidtest::standInScene(*raid);
        const int push = guild ? 164 : 110;
        socket->deliver(push, attackPush(1, 1));
        RaidNodeStandIn::log().clear();
        // Stands for an own attack request still under way. While it is set, the push with the
        // killer is kept aside as the deferred record, though the boss already counts as dead.
        raid->isConnecting = true;
        socket->deliver(push, kill);
        EXPECT_EQ(raid->deferredBossData(), kill["data"]) << guild;
        EXPECT_TRUE(raid->isBossDead()) << guild;
        EXPECT_EQ(raidtest::drawnNumbers(), guild ? std::vector<std::string>{"2"} : std::vector<std::string>{}) << guild;
        raid->isConnecting = false;
        // The own attack is over by now, so this next push in the numbering goes the normal way
        // and leaves no deferred record behind.
        socket->deliver(push, attackPush(3, 1));
        EXPECT_TRUE(raid->deferredBossData().is_null()) << "a later push clears the held record";
        clearStacks();
    }
}

TEST_F(RaidCtrlTest, PacketsAreDispatchedByTheVariantsIds)
{
    gameState().modules().replace("BarrageCtrl");
    const Json players{{"ok", 1}, {"data", Json::array({{{"uid", 1}}, {{"uid", 2}}})}};
    const Json player{{"ok", 1}, {"data", {{"uid", 9}}}};
    struct Variant {
        bool guild;
        int room, in, out;
        int otherRoom, otherIn;
    };
    // Each variant is also sent the other one's room and entry packets, which must reach no node.
    // The same holds for its own packets when data is missing or null, so seven deliveries leave
    // three calls.
    for (const auto& v : std::vector<Variant>{{false, 32, 111, 112, 56, 162}, {true, 56, 162, 163, 32, 111}}) {
        auto raid = openRaid(v.guild);
        // Only this node is replaced, as the three player packets all go to it.
        raid->otherRolesNode = RaidNodeStandIn::create("otherRolesNode", raid->visibleSize);
        RaidNodeStandIn::log().clear();
        socket->deliver(v.room, players);
        socket->deliver(v.in, player);
        socket->deliver(v.out, player);
        socket->deliver(v.otherRoom, players);
        socket->deliver(v.otherIn, player);
        socket->deliver(v.room, Json{{"ok", 1}});
        socket->deliver(v.in, Json{{"ok", 1}, {"data", nullptr}});
        EXPECT_EQ(raidtest::callsSince(0),
                  (Calls{"otherRolesNode.setData", "otherRolesNode.pushLogin", "otherRolesNode.pushLogout"}))
            << v.guild;
        EXPECT_EQ(RaidNodeStandIn::log().front().argument, players["data"]);

        auto* layer = dynamic_cast<BarrageCtrl*>(main->barrageCtrl());
        ASSERT_NE(layer, nullptr);
        // Comments may already be on the layer, so the check counts one more than before instead
        // of a fixed number.
        const size_t flying = layer->danmuNode()->getChildrenCount();
        // Packet 113 is the same in both variants, unlike the room, entry and exit ids above.
        socket->deliver(113, {{"ok", 1}, {"data", {{"msg", "Focus!"}, {"uid", 200001}, {"user", {{"uid", 200001}}}}}});
        EXPECT_EQ(layer->danmuNode()->getChildrenCount(), flying + 1) << "the bullet comment floats: " << v.guild;
        clearStacks();
    }
    gameState().modules().replace("BarrageCtrl");
}

TEST_F(RaidCtrlTest, TheOwnAttackRowsAndAPopupsReplyGoToTheirNodes)
{
    auto raid = openWorld();
    raidtest::standInScene(*raid);
    // Each own attack row starts with its damage, which is the value collected. The empty row has
    // no such entry and must be passed over without ending the loop.
    raid->updateData({{"my_atk", {{"atk_record", {{1200, "a", "ff0000"}, Json::array(), {800, "b", "00ff00"}}}}},
                      {"atk_user", {{"t_atk", {5, 6}}}}});
    EXPECT_EQ(raid->getMyTeamAtkRecordArray(), Json::array({1200, 800})) << "a row without a first entry is skipped";
    EXPECT_EQ(raid->getOthersAtkRecordArray(), Json::array({5, 6}));
    // Both lists follow the latest record alone: one without my_atk and atk_user makes them null,
    // although lastMyAtk() would still hold the earlier value.
    raid->updateData({{"wbb_state", 2}});
    EXPECT_TRUE(raid->getMyTeamAtkRecordArray().is_null());
    EXPECT_TRUE(raid->getOthersAtkRecordArray().is_null());
    EXPECT_TRUE(raid->isBossFighting());

    RaidNodeStandIn::log().clear();
    // A null reply touches no node. The reply with my_ap is passed to the bottom menu, so a single
    // call is logged for the two.
    raid->requestFinishAlertCallback(Json(), "");
    raid->requestFinishAlertCallback({{"my_ap", {{"ap_value", 10}}}}, "/shop/buy");
    EXPECT_EQ(raidtest::callsSince(0), (Calls{"bottomMenuNode.setData"}));
}

TEST_F(RaidCtrlTest, ATouchIsClaimedAndOfferedToTheAvatarsInTurnAndTheChannelsFollowTheVariant)
{
    auto raid = openWorld();
    raidtest::standInScene(*raid);
    RaidNodeStandIn::log().clear();
    app.tap(engine::Vec2{375, 600});
    EXPECT_EQ(raidtest::callsSince(0),
              (Calls{"otherRolesNode.isOpenTips", "top10RoleNode.isOpenTips", "killerNode.isOpenTips"}));
    EXPECT_EQ(RaidNodeStandIn::log().front().argument, Json::array({375, 600})) << "in the screen's space";

    auto* layer = dynamic_cast<BarrageCtrl*>(main->barrageCtrl());
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->leftListData(), nullptr);
    EXPECT_EQ(*layer->leftListData(), Json::array({{{"chat_type", 2}, {"priority", 1}, {"title", "Boss"}},
                                                   {{"chat_type", 1}, {"title", "世界"}}}));
    clearStacks();
    // The layer belongs to the main screen and not to the raid, so the pointer is still good after
    // the first raid was closed. Its channel list must now be the guild's.
    openGuild();
    EXPECT_EQ(*layer->leftListData(), Json::array({{{"chat_type", 1}, {"title", "世界"}},
                                                   {{"chat_type", 7}, {"title", "公会"}, {"subtype", 5}}}));
}

TEST_F(RaidCtrlTest, ReleaseStopsTheFlushTimerAndTheForegroundRefresh)
{
    auto raid = openWorld();
    socket->deliver(110, attackPush(10, 1));
    socket->deliver(110, attackPush(12, 1));
    // Keeps a copy of the handle, because the scheduler is asked about this very timer after the
    // release.
    const auto flush = raid->atk_countdownHandle;
    ASSERT_NE(flush, 0u);
    ASSERT_TRUE(app.runtime().getScheduler().isScheduled(flush));
    app.back();
    app.advance(0.5);
    ASSERT_TRUE(raid->isFreed());
    EXPECT_FALSE(app.runtime().getScheduler().isScheduled(flush));
    EXPECT_FALSE(socket->isSubscribed(raid.get()));
    // Takes the count after the release, so requests made while the raid was open do not matter.
    const size_t before = requestsTo("/worldboss/index");
    foreground();
    settle(app);
    EXPECT_EQ(requestsTo("/worldboss/index"), before) << "a released raid asks nothing";
}

// A window whose visible height leaves less than 300 between the top menu and the boss.
AppHarness::Options shortWindow()
{
    // With a height of 800 and scale 1 the free space is 800 - 180 - 400 = 220, which is 80 short
    // of 300.
    AppHarness::Options options = AppHarness::demoWorld();
    options.frameSize = {750, 800};
    return options;
}

class RaidShortScreen : public RaidWorld {
protected:
    RaidShortScreen() : RaidWorld(shortWindow()) {}
};

TEST_F(RaidShortScreen, TheBackgroundIsShiftedDownAndTheGroundStays)
{
    auto raid = openGuild();
    ASSERT_NE(raid->background, nullptr);
    EXPECT_TRUE(raid->isNeedOffPoint());
    EXPECT_FLOAT_EQ(raid->backgroundScale(), 1);
    EXPECT_FLOAT_EQ(raid->getBackgroundOffPoint().y, -80);
    EXPECT_FLOAT_EQ(raid->background->getPosition().y, -80);
    // Half the width of 750: the shift moves the background in y and leaves it centred in x.
    EXPECT_FLOAT_EQ(raid->background->getPosition().x, 375);
    EXPECT_EQ(raid->getContentSize(), (engine::Size{750, 800})) << "the raid covers the visible area";
}

// What each way in and out of a raid sends on its socket room, and whether the
// guild raid reopens its room list.
enum class Event { Construction, Foreground, Back, TabSwitch, Logout, ScreenPushedOver };

// One way in or out, with the packet types expected in order for each variant. The last list holds
// the reopen calls of the guild raid; the world test only looks at whether it is empty, to learn
// if the raid is released.
struct PacketCase {
    const char* name;
    Event event;
    std::vector<int> world;
    std::vector<int> guild;
    std::vector<int> reopened;
};

// GoogleTest finds this by its name and argument type and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const PacketCase& packetCase, std::ostream* out)
{
    *out << packetCase.name;
}

class RaidPackets : public RaidWorld, public ::testing::WithParamInterface<PacketCase> {
protected:
    RaidPackets()
    {
        // Registers a bare node for this screen, so a case that leads there needs nothing of the
        // real one.
        app.context().screens().add(screen::UpdateApp, [](const ScreenRegistry::Request&) {
            return engine::Node::create<engine::Node>();
        });
    }

    void act(RaidCtrl& raid)
    {
        switch (GetParam().event) {
        case Event::Construction:
            break;
        case Event::Foreground:
            foreground();
            // The second request is the refresh, after the one made on opening. Settling then lets
            // its reply arrive, which makes the guild raid join again and must not make the world
            // raid do so.
            ASSERT_TRUE(waitForRequests(raid.variant().namesRoom ? "/guild/boss_index" : "/worldboss/index", 2));
            settle(app);
            break;
        case Event::Back:
            app.tap(*raid.getChildByName("raidBack"));
            app.advance(0.5);
            EXPECT_EQ(TabBarController::popCount(), 1) << "popped";
            break;
        case Event::TabSwitch:
            main->tabBarController()->setTabBarIndex(2);
            app.advance(0.2);
            break;
        case Event::Logout:
            SDKManagerSdklogout();
            app.advance(0.2);
            break;
        case Event::ScreenPushedOver:
            // Covers the raid with another screen and uncovers it. Neither step releases the raid,
            // so no leave packet and no second join may follow.
            TabBarController::pushCtrl(BaseCtrl::create<PlaceholderScreen>("TeamPositionCtrl", Json(), std::nullopt));
            app.advance(0.2);
            TabBarController::popCtrl();
            app.advance(0.3);
            EXPECT_EQ(TabBarController::getTopCtrl().get(), &raid) << "the raid shows again";
            break;
        }
    }
    // Takes the raid by shared pointer, so it is still alive when the senders are compared after
    // the event. A failed ASSERT leaves just this function, or act(), and the calling test goes
    // on.
    void check(std::shared_ptr<RaidCtrl> raid, const std::vector<int>& expected)
    {
        // The event must not come before the join, or the expected first packet would be missing
        // from the list.
        ASSERT_TRUE(app.runUntil([&] { return !socket->types().empty(); }, hometest::kBound)) << "the room is joined";
        act(*raid);
        EXPECT_EQ(socket->types(), expected) << GetParam().name;
        for (const auto& packet : socket->sent) {
            if (packet.type != PacketType::PK_ClientLogout) {
                EXPECT_EQ(packet.sender, raid.get()) << "sent as the raid, forgotten when it unsubscribes";
            }
        }
    }
};

TEST_P(RaidPackets, TheWorldRaidJoinsOnceAndLeavesOnce)
{
    auto raid = openWorld();
    auto closed = std::make_shared<int>(0);   // the raid may outlive the test body
    // The callback owns a share of the counter, so a release after the test has ended still writes
    // to valid memory.
    raid->closeCtrlCallback = [closed](BaseCtrl&) { ++*closed; };
    check(raid, GetParam().world);
    EXPECT_EQ(*closed, GetParam().reopened.empty() ? 0 : 1) << "the opener hears of the release once";
    for (const auto& packet : socket->sent)
        EXPECT_EQ(packet.body, Json::object()) << "the world's packets carry no body";
}

TEST_P(RaidPackets, TheGuildRaidJoinsAfterEveryStateReplyAndLeavesOnRelease)
{
    auto raid = openGuild();
    check(raid, GetParam().guild);
    for (const auto& packet : socket->sent) {
        // The logout packet is left out, since it does not carry the room that this check expects.
        if (packet.type != PacketType::PK_ClientLogout) {
            EXPECT_EQ(packet.body, (Json{{"no", 7}, {"gid", 5}, {"room_no", 701}}));
        }
    }
    EXPECT_EQ(reopened, GetParam().reopened);
}

// World packets are 31 to join and 33 to leave, guild packets 55 and 57. The events that release
// the raid send a leave and reopen the list once; the others do neither. The names become part of
// the test names, so they have to stay plain letters without spaces.
INSTANTIATE_TEST_SUITE_P(
    Events, RaidPackets,
    ::testing::Values(PacketCase{"construction", Event::Construction, {31}, {55}, {}},
                      PacketCase{"foreground", Event::Foreground, {31}, {55, 55}, {}},
                      PacketCase{"back", Event::Back, {31, 33}, {55, 57}, {1}},
                      PacketCase{"tabSwitch", Event::TabSwitch, {31, 33}, {55, 57}, {1}},
                      PacketCase{"logout", Event::Logout, {31, 33}, {55, 57}, {1}},
                      PacketCase{"screenPushedOver", Event::ScreenPushedOver, {31}, {55}, {}}),
    [](const ::testing::TestParamInfo<PacketCase>& info) { return std::string(info.param.name); });

// Both state requests fail once, then answer.
fakeserver::Json failingFirst()
{
    // The replies are used in order: the first request gets ok 0, the next one succeeds with state
    // 2. Both routes get the same script, so the two variants can share the fixture.
    const auto route = [](const char* path) {
        return fakeserver::Json{{"path", path},
                                {"replies", fakeserver::Json::array({
                                                {{"body", {{"ok", 0}}}},
                                                {{"body", {{"ok", 1}, {"data", {{"wbb_state", 2}}}}}},
                                            })}};
    };
    return {{"routes", fakeserver::Json::array({route("/worldboss/index"), route("/guild/boss_index")})}};
}

class RaidFailingFirst : public RaidWorld {
protected:
    RaidFailingFirst() : RaidWorld(hometest::demoWith(failingFirst())) {}
};

TEST_F(RaidFailingFirst, AFailedFirstStateRequestChangesNothingAndTheNextSuccessJoins)
{
    auto raid = openWorld();
    settle(app);
    EXPECT_TRUE(socket->types().empty()) << "no room without a reply";
    EXPECT_FALSE(raid->wbb_state_value.has_value());
    EXPECT_TRUE(raidtest::callsSince(0).empty());
    // Returning to the foreground asks for the state again. This second request succeeds and
    // brings the join that the first one did not.
    foreground();
    ASSERT_TRUE(app.runUntil([&] { return !socket->types().empty(); }, hometest::kBound));
    EXPECT_EQ(socket->types(), std::vector<int>{31});
    foreground();
    // Waits for the third request and its reply, so a wrong second join would have had time to
    // show up.
    ASSERT_TRUE(waitForRequests("/worldboss/index", 3));
    settle(app);
    EXPECT_EQ(socket->types(), std::vector<int>{31}) << "joined once";
}

TEST_F(RaidFailingFirst, TheGuildRaidJoinsOnlyAfterAStateReply)
{
    auto raid = openGuild();
    settle(app);
    EXPECT_TRUE(socket->types().empty());
    foreground();
    ASSERT_TRUE(app.runUntil([&] { return !socket->types().empty(); }, hometest::kBound));
    EXPECT_EQ(socket->types(), std::vector<int>{55});
    // The reply carries the number 2, and the raid stores it as text.
    EXPECT_EQ(raid->wbb_state_value, "2");
}

}  // namespace
