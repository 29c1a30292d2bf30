/*
 * Drives the activity hall inside the real main scene while server packets are delivered by hand,
 * so a test decides when they arrive. The Hall fixture puts a recording socket into the app
 * context before openHall() opens the home, selects tab 4 and waits for the room reply;
 * HallWithoutWar does the same on a variant case file. The tests then read the pedestal, entries,
 * tip and map from the live nodes, and the packets the client sent from the socket's record. Map
 * slots count from 1, while the slot vectors are indexed from 0.
 */
#include "app/core/AppContext.h"
#include "app/chat/ChatBlockList.h"
#include "app/core/socket/PacketType.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/events/hall/ActivityHallCtrl.h"
#include "app/events/hall/ActivityMapView.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/frame/support/HomeWorld.h"
#include "app/raids/support/RecordingSocket.h"
#include "data/JsonRead.h"
#include "engine/label/CharMapLabel.h"
#include "engine/label/Label.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// A lobby record for another player, with the nickname built from the uid: 300001 gives "P300001".
// The level and face are the same for any uid, so figures are told apart by uid alone.
Json other(int uid)
{
    return {{"uid", uid}, {"nickname", "P" + std::to_string(uid)}, {"level", 9}, {"face", {{"type", 1}, {"ico", 301}, {"sort", 2}}}};
}

// Wraps the data, a list or a single record, in the envelope of a successful packet.
Json ok(Json data)
{
    return {{"ok", 1}, {"data", std::move(data)}};
}

// Searches depth first and tests the node before its children, so the first match in tree order
// wins. Null means that nothing in the subtree has the name, which the tip test uses to show that
// a button is absent.
engine::Node* findIn(engine::Node& within, const std::string& name)
{
    if (within.getName() == name)
        return &within;
    for (const auto& child : within.getChildren())
        if (auto* found = findIn(*child, name))
            return found;
    return nullptr;
}

AppHarness::Options withoutWarButton()
{
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/tools/fakeserver/cases/variants/lobby-no-war.json");
    return hometest::demoWith(fakeserver::Json::parse(in));
}

// The real main scene with tab 4 selected, the push socket recorded.
class Hall : public hometest::HomeWorld {
protected:
    // The socket member has its initialiser at the declaration, so it already exists when this
    // body runs. It must be set before openHall(), because the hall announces itself to the lobby
    // as it opens and that packet has to land in the record.
    explicit Hall(AppHarness::Options options = AppHarness::demoWorld()) : HomeWorld(std::move(options))
    {
        app.context().setSocket(socket);
    }
    ActivityHallCtrl& openHall()
    {
        open();
        main->tabBarController()->setTabBarIndex(4);
        EXPECT_TRUE(waitForRequests("/activity/room", 1));
        auto* hall = dynamic_cast<ActivityHallCtrl*>(TabBarController::getTopCtrl().get());
        EXPECT_NE(hall, nullptr);
        // The request alone does not show that the reply was applied. The entry button turns
        // visible with the room data, so the tests start from a filled hall.
        EXPECT_TRUE(app.runUntil([hall] { return hall->upButton()->isVisible(); }, hometest::kBound)) << "the room reply";
        return *hall;
    }
    void deliver(int type, const Json& body)
    {
        // The step is short on purpose: an enter effect started by the packet is still on the map
        // when the test looks for it.
        socket->deliver(type, body);
        app.advance(0.05);
    }
    static std::string text(engine::Node& within, const std::string& name)
    {
        auto* label = dynamic_cast<engine::Label*>(findIn(within, name));
        return label ? label->getString() : "<none>";
    }

    // The context shares this socket, and the fixture keeps its own pointer to deliver packets and
    // read what was sent.
    std::shared_ptr<raidtest::RecordingSocket> socket = std::make_shared<raidtest::RecordingSocket>();
};

class HallWithoutWar : public Hall {
protected:
    HallWithoutWar() : Hall(withoutWarButton()) {}
};

TEST_F(Hall, BuildsThePedestalTheEntriesAndEntersTheLobby)
{
    ActivityHallCtrl& hall = openHall();
    ASSERT_EQ(socket->types(), std::vector<int>{PacketType::PK_ClientLobby});
    EXPECT_EQ(socket->sent.front().sender, &hall);

    // Seven records: the first five stand, place fonts by `no`.
    ASSERT_NE(hall.pedestal(), nullptr);
    ASSERT_EQ(hall.pedestal()->getChildrenCount(), 5u);
    const std::vector<std::string> fonts{"uiIcon/ranknum_1.png", "uiIcon/ranknum_2.png", "uiIcon/ranknum_2.png",
                                         "uiIcon/ranknum_3.png"};
    // Places 2 and 3 share an image, and place 8 falls to the last one, as does the null place
    // checked after the loop.
    const std::vector<int> places{1, 2, 3, 8};
    for (size_t i = 0; i < places.size(); ++i)
        EXPECT_EQ(ActivityHallCtrl::rankFont(places[i]), fonts[i]) << places[i];
    EXPECT_EQ(ActivityHallCtrl::rankFont(Json()), "uiIcon/ranknum_3.png");
    // The player is third on the list: green.
    auto* third = hall.pedestal()->getChildByTag(3);
    auto* name = dynamic_cast<engine::Label*>(third->getChildByName("roleName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getColor(), gameSys().greenColor);

    // war_btn 1: both entries 50 apart around the middle, the tabs shown with tab 1 marked.
    ASSERT_TRUE(hall.upButton()->isVisible());
    ASSERT_TRUE(hall.upButton1()->isVisible());
    // For two entries of equal width and anchor, the distance between their positions less one
    // width is the free space between their edges.
    const float gap = hall.upButton1()->getPosition().x - hall.upButton()->getPosition().x - hall.upButton()->getContentSize().width;
    EXPECT_NEAR(gap, 50, 0.5);
    EXPECT_TRUE(hall.serButton(1)->isVisible());
    EXPECT_TRUE(hall.serButton(1)->getChildByName("marker")->isVisible());
    EXPECT_FALSE(hall.serButton(2)->getChildByName("marker")->isVisible());

    // Badges and clocks: 3 with 3605 gives 60:05; no fights hides the badge and empties the clock.
    // (the main scene lowers lock_time each second, so the last digit may have moved)
    USER_DATA()["arena"] = {{"fight_times", 3}, {"lock_time", 3605}};
    // The war arena still has 40 seconds on its lock, so an empty clock here can only come from
    // its zero fights.
    USER_DATA()["war_arena"] = {{"fight_times", 0}, {"lock_time", 40}};
    app.advance(1.05);
    // 3605 seconds read 60:05, and 60:04 after one tick. Comparing four characters accepts both.
    EXPECT_EQ(text(*hall.upButton(), "clock").substr(0, 4), "60:0");
    EXPECT_TRUE(findIn(*hall.upButton(), "badge")->isVisible());
    EXPECT_EQ(text(*hall.upButton(), "badgeNumber"), "3");
    EXPECT_EQ(text(*hall.upButton1(), "clock"), "");
    EXPECT_FALSE(findIn(*hall.upButton1(), "badge")->isVisible());

    // Tab 2 draws the second list.
    app.tap(*hall.serButton(2));
    app.advance(0.3);
    EXPECT_TRUE(hall.serButton(2)->getChildByName("marker")->isVisible());
    auto* first = dynamic_cast<engine::Label*>(hall.pedestal()->getChildByTag(1)->getChildByName("roleName"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getString(), "War1");
}

TEST_F(HallWithoutWar, AloneTheArenaEntryStandsCentredAboveTheMiddle)
{
    ActivityHallCtrl& hall = openHall();
    ASSERT_TRUE(hall.upButton()->isVisible());
    EXPECT_FALSE(hall.upButton1()->isVisible());
    EXPECT_FALSE(hall.serButton(1)->isVisible());
    EXPECT_NEAR(hall.upButton()->getPosition().x, hall.getContentSize().width / 2, 0.5);
    EXPECT_NEAR(hall.upButton()->getPosition().y, hall.getContentSize().height / 2 + 260, 0.5);
}

TEST(HallClock, FormatsMinutesAndSecondsOnlyWithFightsLeft)
{
    struct Case {
        Json table;
        std::string text;
    };
    // The clock needs both fights left and time on the lock. Minutes do not roll over into hours,
    // so 3605 gives 60 and 5, while 59 is padded to 00:59. A missing lock_time or a null table
    // gives an empty text.
    const std::vector<Case> cases{
        {Json{{"fight_times", 3}, {"lock_time", 3605}}, "60:05"},
        {Json{{"fight_times", 1}, {"lock_time", 59}}, "00:59"},
        {Json{{"fight_times", 0}, {"lock_time", 300}}, ""},
        {Json{{"fight_times", 2}, {"lock_time", 0}}, ""},
        {Json{{"fight_times", "2"}}, ""},
        {Json(), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ActivityHallCtrl::clockText(c.table), c.text) << c.table.dump();
}

TEST_F(Hall, TheTipOffersLineupAloneForTheOwnRecordAndRemembersABlock)
{
    ActivityHallCtrl& hall = openHall();
    deliver(PacketType::PK_ServerLobby, ok(Json::array({other(300001), other(300002)})));
    ActivityMapView& map = *hall.mapView();
    // The two delivered players and the own figure.
    EXPECT_EQ(map.figureCount(), 3u);

    // The own figure stands on slot 1, so this opens the tip for the player's own record, with a
    // lower panel because the block button is left out.
    map.selectedIndex(1);
    ASSERT_NE(hall.tip(), nullptr);
    EXPECT_NE(findIn(*hall.tip(), "tipLineup"), nullptr);
    EXPECT_EQ(findIn(*hall.tip(), "tipBlock"), nullptr);
    EXPECT_EQ(findIn(*hall.tip(), "tipPanel")->getContentSize().height, 162);

    // The map chooses the slot of an arriving figure, so it is read back instead of assumed.
    const int slot = map.figure(300001)->posIndex;
    map.selectedIndex(slot);
    auto* block = dynamic_cast<UIButton*>(findIn(*hall.tip(), "tipBlock"));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(findIn(*hall.tip(), "tipPanel")->getContentSize().height, 300);
    app.tap(*block);
    app.advance(0.3);
    EXPECT_TRUE(ChatBlockList::isFiltered(300001));
    ASSERT_NE(hall.tip(), nullptr) << "no button closes the tip";
    app.tap(engine::Vec2{40, 300});   // outside the panel
    app.advance(0.3);
    EXPECT_EQ(hall.tip(), nullptr);

    map.selectedIndex(slot);
    // The earlier button belonged to the tip that was closed, so it is looked up again in the new
    // one.
    block = dynamic_cast<UIButton*>(findIn(*hall.tip(), "tipBlock"));
    ASSERT_NE(block, nullptr);
    // For a uid already on the block list the button carries this text, and the same tap now takes
    // the uid off again.
    EXPECT_EQ(display::topNode(*block)->titleLabel->getString(), langCN("langCN1001334"));
    app.tap(*block);
    app.advance(0.3);
    EXPECT_FALSE(ChatBlockList::isFiltered(300001));

    // Challenge posts the fight with the other's uid.
    app.tap(*findIn(*hall.tip(), "tipChallenge"));
    EXPECT_TRUE(waitForRequests("/fight/combat", 1));
}

TEST_F(Hall, ATapOnAnEmptySlotWalksTheOwnFigureThroughTheDispatcher)
{
    ActivityHallCtrl& hall = openHall();
    ActivityMapView& map = *hall.mapView();
    const int target = 9;   // third row, clear of the entries and the pedestal
    ASSERT_TRUE(map.slots()[target - 1].isEmpty());
    const engine::Vec2 point = ActivityMapView::slotTable()[target - 1].point;
    // The tap goes in at world coordinates and has to find its way through the touch dispatcher,
    // unlike the tip test, which calls selectedIndex directly.
    app.tap(map.convertToWorldSpace(point));
    app.advance(0.5);
    EXPECT_EQ(map.figure(USER_DATA()["uid"])->posIndex, target);
    EXPECT_EQ(hall.tip(), nullptr);
}

TEST_F(Hall, PacketsFollowTheMapWithEffectsOnlyWhileTheHallShows)
{
    ActivityHallCtrl& hall = openHall();
    ActivityMapView& map = *hall.mapView();
    deliver(PacketType::PK_ServerLobby, ok(Json::array({other(300001), other(300002)})));
    deliver(PacketType::PK_PushLogin, ok(other(300003)));
    EXPECT_NE(map.contentView()->getChildByName("enterEffect"), nullptr);
    deliver(PacketType::PK_PushLogin, Json{{"ok", 1}});
    deliver(PacketType::PK_ServerLobbyChat, ok(other(300009)));
    // The own figure, the two from the list and 300003 make four. The login without data and the
    // chat packet for 300009 must add nobody.
    EXPECT_EQ(map.figureCount(), 4u);
    // The enter effect has to run out first, or the checks for no effect below would find this old
    // one.
    app.advance(3);

    // Under a pushed screen the hall has no parent: no effects.
    app.tap(*hall.upButton());
    app.advance(0.3);
    ASSERT_EQ(hall.getParent(), nullptr);
    deliver(PacketType::PK_PushLogin, ok(other(300004)));
    deliver(PacketType::PK_PushLogout, ok(Json{{"uid", 300001}}));
    // One came and one left, so the count is four again; the lookup by uid below shows that the
    // departure was handled.
    EXPECT_EQ(map.figureCount(), 4u);
    EXPECT_EQ(map.figure(300001), nullptr);
    EXPECT_EQ(map.contentView()->getChildByName("enterEffect"), nullptr);
    EXPECT_EQ(map.contentView()->getChildByName("exitEffectBack"), nullptr);

    // A stage fight's comment layer runs the hall's reset while the hall lives: the map stays whole.
    gameState().modules().replace(ActivityHallCtrl::resetModules());
    deliver(PacketType::PK_PushLogout, ok(Json{{"uid", 300002}}));
    EXPECT_EQ(map.figure(300002), nullptr);
    EXPECT_EQ(map.figureCount(), 3u);

    // Leaving the tab: 25, sent as the hall, then unsubscribed.
    socket->sent.clear();
    main->tabBarController()->setTabBarIndex(1);
    app.advance(0.2);
    // The record was cleared just before the tab change, so the list holds what leaving sent and
    // nothing from the opening.
    ASSERT_EQ(socket->types(), std::vector<int>{PacketType::PK_ClientLobbyOut});
    EXPECT_TRUE(socket->subscribers.empty() || !socket->isSubscribed(&hall));
}

TEST_F(Hall, AnAlertLeftBeforeTheHallIsDroppedAndAKeptOneShowsOnReturn)
{
    // This alert is set before the hall exists, and opening the hall must discard it.
    MSG_NEW_POSITION() = Json{{"type", 1}, {"content", "old"}};
    ActivityHallCtrl& hall = openHall();
    EXPECT_TRUE(isAbsent(MSG_NEW_POSITION()));
    MSG_NEW_POSITION() = Json{{"type", 1}, {"content", "won"}};
    hall.onEnter();
    // No frame has been stepped since onEnter(), so the global is emptied during the call itself
    // and a second enter would find nothing.
    EXPECT_TRUE(isAbsent(MSG_NEW_POSITION())) << "taken for the next frame";
}

}  // namespace
