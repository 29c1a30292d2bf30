// The exploration board over the real main scene and tab stack, with the push
// socket recorded and the replies from the fake server.
#include "app/core/AppContext.h"
#include "app/core/login/LoginWorld.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/socket/PacketType.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/events/boards/IeGetAwardCtrl.h"
#include "app/events/boards/InterstellarExplorationCtrl.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/raids/support/RecordingSocket.h"
#include "app/widgets/alert/ShowMessage5Ctrl.h"
#include "app/events/support/EventWorld.h"
#include "data/JsonRead.h"
#include "engine/core/NodeQuery.h"
#include "engine/label/Label.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Ctrl = InterstellarExplorationCtrl;

// One shape serves a player's face and a tile's goods; only the picture number differs between the
// callers.
Json face(int ico)
{
    return {{"type", 1}, {"ico", ico}, {"sort", 2}, {"level", 10}};
}

// The uid also makes the nickname, so uid 7 is "P7" and a test can tell from a card's text whose
// face was tapped.
Json role(const Json& uid)
{
    return {{"uid", uid}, {"nickname", "P" + toText(uid)}, {"face", face(301)}};
}

// Coordinates are Json rather than int so that a test can send one that is no number, as with x
// "a".
Json entry(const Json& x, const Json& y, const Json& uid)
{
    return {{"x", x}, {"y", y}, {"uid", uid}, {"role", role(uid)}};
}

// Wraps a payload as a successful reply. Bodies with ok 0, or with their fields beside ok, are
// written out by the tests themselves.
Json ok(Json data)
{
    return {{"ok", 1}, {"data", std::move(data)}};
}

// Stage 12 with the own face on (4, 4) and goods on (5, 5).
Json boardRecord(int bossDowntime = 30)
{
    // The key sorts 0, 2, 3 and 7 leave the range of the four key pictures at both ends, which the
    // clamping test relies on. The last two map entries, with x 0 and x "a", have to be survived
    // by each board opened from this record.
    return {{"stage_id", 12},
            {"stage_name", "Stage 12"},
            {"boss_downtime", bossDowntime},
            {"fight_downtime", 5},
            {"tx_downtime", 100},
            {"boss", {{"sign_name", "Lord"}, {"name", "Vex"}, {"ico", 305}}},
            {"curr_rank", Json::array({Json::array({"1. Ann", "30"}), Json::array({"2. Bo", "20"})})},
            {"box_key", Json::array({{{"sort", 0}, {"num", 1}}, {{"sort", 2}, {"num", 2}}, {{"sort", 3}, {"num", 3}},
                                     {{"sort", 7}, {"num", 4}}})},
            {"map", Json::array({{{"x", 4}, {"y", 4}, {"role", role(100001)}},
                                 {{"x", 5}, {"y", 5}, {"award", face(1001)}},
                                 {{"x", 0}, {"y", 3}, {"award", face(1001)}},
                                 {{"x", "a"}, {"y", 3}, {"award", face(1001)}}})},
            {"yxhy_times", 2},
            {"yxhy_t_times", 5},
            {"yxhy_need_money", 20}};
}

// The stage record with a stage and a boss title far longer than their slots.
Json longNamed(char c)
{
    Json record = boardRecord();
    record["stage_name"] = std::string(8000, c);
    record["boss"]["sign_name"] = std::string(8000, c);
    return record;
}

// The ellipsis counts as one of the characters: kNameChars - 1 letters and then the mark,
// kNameChars in all.
std::string cut(char c)
{
    return std::string(display::kNameChars - 1, c) + "\u2026";
}

// Builds one fake server route. A payload that already has an "ok" key goes out as it stands, so a
// test can send a failure; any other is wrapped as a success.
Json route(const std::string& path, std::vector<Json> datas)
{
    // Made an array up front, so a route given no payloads still carries an empty list and not
    // null.
    Json replies = Json::array();
    for (auto& data : datas)
        replies.push_back({{"body", data.is_object() && data.contains("ok") ? data : ok(data)}});
    return {{"path", path}, {"replies", replies}};
}

// The own player's jump from (4, 4) to (5, 5). The landing's extra fields depend on the status: 1
// adds an id and a sort, 3 adds new key counts. The cost stays 0 unless the caller gives one.
Json teleport(int status, int cost = 0)
{
    Json landing{{"status", status}, {"msg", "found"}};
    if (status == 1)
        landing.update({{"id", 9101}, {"sort", 2}});
    if (status == 3)
        landing["box_key"] = Json::array({{{"sort", 1}, {"num", 9}}});
    return {{"from", {{"x", 4}, {"y", 4}}}, {"end", {{"x", 5}, {"y", 5}}}, {"user", role(100001)}, {"msg", landing},
            {"const_money3", cost}, {"yxhy_times", 1}, {"yxhy_t_times", 5}, {"yxhy_need_money", 20}};
}

// Runs the board on the real tab stack with a recording socket in the app context. Nothing answers
// a packet the board sends, so each test plays the server's side itself through deliver.
class ExplorationBoard : public eventtest::EventWorld {
protected:
    explicit ExplorationBoard(AppHarness::Options options = AppHarness::demoWorld()) : EventWorld(std::move(options))
    {
        // The default member initialisers have run before this body, so the socket exists here
        // although it is declared at the end of the class.
        app.context().setSocket(socket);
    }

    // Can be called more than once in a test, since the main scene is opened only when there is
    // none yet. The fixture's board pointer moves to the new screen, so a reference from an
    // earlier call should not be used after the next one.
    Ctrl& openBoard(const Json& record = boardRecord(), std::optional<engine::Size> size = std::nullopt)
    {
        if (!main)
            open();
        ScreenRegistry::Request request;
        request.args = record;
        request.size = size;
        auto screen = app.context().screens().create(screen::InterstellarExplorationCtrl, request);
        board = std::dynamic_pointer_cast<Ctrl>(screen);
        // gtest's ASSERT macros only work in functions returning void, so this has to be an
        // EXPECT.
        EXPECT_NE(board, nullptr);
        // The count is shared: the harness frees a board still on the tab stack after the
        // fixture's own members are gone.
        board->closeCtrlCallback = [count = closed](BaseCtrl&) { ++*count; };
        // The close callback is set before the push, so no closing can be missed. The short
        // advance lets the board settle, because tests read its packets and labels as soon as this
        // returns.
        TabBarController::pushCtrl(screen);
        app.advance(0.2);
        return *board;
    }
    // The demo world's answer to `act_tanxian`, asked by a host screen.
    Json demoStage()
    {
        // The scene has to be up first, as the request goes out through a host screen. A later
        // openBoard finds it and does not open a second one.
        open();
        // Shared with the callback, so a reply that comes after the wait has given up still writes
        // to live memory.
        auto reply = std::make_shared<Json>();
        host().sendRequest("act_tanxian", [reply](const Json& data) { *reply = data; });
        EXPECT_TRUE(app.runUntil([&] { return !reply->is_null(); }, eventtest::kBound));
        return *reply;
    }
    // Advances a little after the packet so its effect can be checked at once. Tests that count
    // time, or need two packets with no gap, call the socket directly.
    void deliver(int type, const Json& body)
    {
        socket->deliver(type, body);
        app.advance(0.05);
    }
    // Both helpers use getStone's result unchecked, so ask only for tiles that are on the board.
    [[nodiscard]] bool other(int x, int y) const { return board->getStone(x, y)->hasOtherFace(); }
    [[nodiscard]] bool marker(int x, int y) const { return board->getStone(x, y)->markerShown(); }
    void pressTeleport()
    {
        app.tap(*board->teleportButton());
        app.advance(0.3);
    }

    std::shared_ptr<raidtest::RecordingSocket> socket = std::make_shared<raidtest::RecordingSocket>();
    // Holds the board after it is popped, so a test can still use its reference.
    std::shared_ptr<Ctrl> board;
    std::shared_ptr<int> closed = std::make_shared<int>(0);
};

// The stage record places the own face and the goods; the lobby reply adds the other players, and
// the later pushes each change a single tile.
TEST_F(ExplorationBoard, OpensIntoTheStageRoomAndPlacesTheLobbyWithNeighbourMarkers)
{
    Ctrl& shown = openBoard();
    // Comparing the whole list also proves that opening sends the lobby request once and nothing
    // else. The stage id serves as the room id.
    ASSERT_EQ(socket->types(), std::vector<int>{PacketType::s_PK_ClientTxLobby});
    EXPECT_EQ(socket->sent.back().body, (Json{{"roomid", 12}}));
    EXPECT_EQ(socket->sent.back().sender, &shown);
    // Fatal, because the next line dereferences the position.
    ASSERT_TRUE(shown.ownPosition());
    EXPECT_EQ(*shown.ownPosition(), (Ctrl::Position{4, 4}));
    EXPECT_TRUE(shown.getStone(5, 5)->hasGoods());
    EXPECT_TRUE(shown.getStone(4, 4)->hasFace());
    EXPECT_EQ(shown.title()->getString(), "Stage 12");
    // The record's yxhy_times 2 and yxhy_t_times 5 give "2/5", and its yxhy_need_money 20 gives "
    // x20".
    EXPECT_EQ(shown.numsLabel()->getString(), langCN("langCN1001098") + "2/5");
    EXPECT_EQ(shown.priceLabel()->getString(), " x20");

    // The own uid, two neighbours (the second twice), one two tiles away, one off the board.
    deliver(PacketType::r_PK_ClientTxLobby,
            ok(Json::array({entry(3, 3, 100001), entry(3, 4, 7), entry(5, 4, 8), entry(5, 4, 9), entry(6, 6, 10),
                            entry(8, 4, 11), entry("a", 4, 12)})));
    EXPECT_FALSE(other(3, 3)) << "the own uid places nothing";
    // From the own tile (4, 4), (3, 4) and (5, 4) are one step away and get a marker; (6, 6) is
    // two steps away on both axes and gets only the face.
    EXPECT_TRUE(other(3, 4) && marker(3, 4));
    EXPECT_TRUE(other(5, 4) && marker(5, 4));
    EXPECT_EQ(readInt(shown.getStone(5, 4)->otherFaceData(), "uid"), 9) << "the second entry replaces the face";
    EXPECT_TRUE(other(6, 6));
    EXPECT_FALSE(marker(6, 6)) << "markers only on the eight neighbours";

    // A logout names just the tile, with no uid, and clears the weapon along with the face.
    deliver(PacketType::PK_PushTxLogout, ok({{"x", 5}, {"y", 4}}));
    EXPECT_FALSE(other(5, 4));
    EXPECT_EQ(shown.getStone(5, 4)->getWeapon(), nullptr);

    deliver(PacketType::PK_PushTxLogin, ok(entry(4, 5, 20)));
    EXPECT_TRUE(other(4, 5) && marker(4, 5));

    // This push has del, x and y beside ok, not under data as in the login and logout pushes, so
    // it is not built with ok().
    deliver(PacketType::Pk_Delete_Key, {{"ok", 1}, {"del", 0}, {"x", 5}, {"y", 5}});
    EXPECT_TRUE(shown.getStone(5, 5)->hasGoods()) << "del 0 keeps the goods";
    deliver(PacketType::Pk_Delete_Key, {{"ok", 1}, {"del", 1}, {"x", 5}, {"y", 5}});
    EXPECT_FALSE(shown.getStone(5, 5)->hasGoods());
    // The entry is valid and its tile is empty, so the ok flag alone is what stops it.
    deliver(PacketType::PK_PushTxLogin, {{"ok", 0}, {"data", entry(2, 2, 21)}});
    EXPECT_FALSE(other(2, 2)) << "a push that is not ok";
}

// Moves are queued: a mover leaves its tile when its move starts and shows on the target only on
// landing, when the next move begins.
TEST_F(ExplorationBoard, MovePushesPlayOneAfterAnotherInArrivalOrder)
{
    Ctrl& shown = openBoard();
    // Both starting tiles are more than one step from (4, 4) and both targets are next to it, so
    // the markers checked below come from the landings.
    deliver(PacketType::r_PK_ClientTxLobby, ok(Json::array({entry(1, 1, 7), entry(1, 7, 8)})));
    const auto move = [](int uid, Json from, Json end, int del) {
        return ok({{"from", std::move(from)}, {"end", std::move(end)}, {"user", role(uid)}, {"del", del}});
    };
    // Sent past deliver so that no time passes between the two pushes and the clock for the first
    // move starts at zero.
    socket->deliver(PacketType::PK_PushTxMove, move(7, {{"x", 1}, {"y", 1}}, {{"x", 3}, {"y", 3}}, 0));
    socket->deliver(PacketType::PK_PushTxMove, move(8, {{"x", 1}, {"y", 7}}, {{"x", 5}, {"y", 5}}, 1));
    EXPECT_FALSE(other(1, 1)) << "the first mover left at once";
    EXPECT_TRUE(other(1, 7)) << "the second waits for the first landing";
    // The queue holds only waiting moves: two pushes came, one is playing, so one is left.
    EXPECT_EQ(shown.queued(), 1u);
    app.advance(0.4);
    EXPECT_FALSE(other(3, 3)) << "not landed before 0.444 s";
    // The clock goes from 0.4 to 0.5 s, across the landing at 0.444 s.
    app.advance(0.1);
    EXPECT_TRUE(other(3, 3) && marker(3, 3));
    EXPECT_FALSE(other(1, 7)) << "the second started at the first's landing";
    // The second move is under way and carries del 1, yet the goods stay until it lands.
    EXPECT_TRUE(shown.getStone(5, 5)->hasGoods());
    // At 1.0 s in all the second move, begun at about 0.444 s, has landed as well.
    app.advance(0.5);
    EXPECT_TRUE(other(5, 5) && marker(5, 5));
    EXPECT_FALSE(shown.getStone(5, 5)->hasGoods()) << "del 1 took the goods";
    EXPECT_EQ(shown.queued(), 0u);
}

// The route's replies are used up one per press, in the order of the test's cases, with status 1
// left for the end. A new case needs its reply at the same place in this list.
class ExplorationTeleport : public ExplorationBoard {
protected:
    ExplorationTeleport()
        : ExplorationBoard(eventtest::demoWith({{{"routes", Json::array({route("/act/tanxian_rand",
              {teleport(0), teleport(2, 20), teleport(3), Json{{"ok", 0}}, teleport(1)})})}}}))
    {
    }
};

// The lock lasts from the press to the landing for statuses 0, 2 and 3, and a failure releases it
// without a move. With status 1 it outlasts the landing, until the box panel is done.
TEST_F(ExplorationTeleport, TheLockHoldsUntilTheLandingAndTheCostFloatsOnlyWhenPaid)
{
    Ctrl& shown = openBoard();
    struct Case {
        const char* name;
        bool floats;
        bool moves;
    };
    const std::vector<Case> cases{{"status 0, free", false, true},
                                  {"status 2, paid", true, true},
                                  {"status 3, key", false, true},
                                  {"failure", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = requestsTo("/act/tanxian_rand");
        app.tap(*shown.teleportButton());
        ASSERT_TRUE(waitForRequests("/act/tanxian_rand", before + 1));
        // Only the second reply carries a cost, 20; the others have 0 or no cost at all. The float
        // is looked for right after the reply, before time moves on.
        EXPECT_EQ(shown.getChildByName("costFloat") != nullptr, c.floats);
        // The failure case is left out: nothing is moving then, so a second press could go out and
        // use up the reply meant for status 1.
        if (c.moves) {
            app.tap(*shown.teleportButton());
            app.advance(0.1);
            EXPECT_EQ(requestsTo("/act/tanxian_rand"), before + 1) << "a press while moving is ignored";
        }
        // Longer than the 0.444 s a move takes, so the landing is over.
        app.advance(0.6);
        EXPECT_FALSE(shown.locked());
        // Back on (4, 4) for the next case.
        if (shown.getStone(5, 5)->hasFace()) {
            EXPECT_EQ(*shown.ownPosition(), (Ctrl::Position{5, 5}));
            // The replies all start from (4, 4), so the own face is put back there by hand. After
            // the failure it never left, and this block is skipped.
            shown.getStone(5, 5)->removeFace();
            shown.getStone(4, 4)->addFace(role(100001));
        }
    }
    // The first count was 1 in the stage record; the 9 comes from the status 3 reply's box_key.
    EXPECT_EQ(shown.keyLabels().front()->getString(), "9个") << "status 3 set the keys";

    // Status 1: the box panel holds the lock; closing it empty releases it.
    app.tap(*shown.teleportButton());
    // Four cases sent one request each and the ignored presses sent none, so this is the fifth.
    ASSERT_TRUE(waitForRequests("/act/tanxian_rand", 5));
    app.advance(0.6);
    // The landing is past by now, so it is the panel and not the move that keeps the lock.
    EXPECT_TRUE(shown.locked());
    IeGetAwardCtrl* panel = nullptr;
    for (const auto& child : shown.getChildren())
        if (auto* found = dynamic_cast<IeGetAwardCtrl*>(child.get()))
            panel = found;
    ASSERT_NE(panel, nullptr);
    shown.requestFinishAlertCallback(Json::object(), "/x");
    EXPECT_TRUE(shown.locked()) << "a hook with a path keeps the lock";
    shown.requestFinishAlertCallback(Json::object(), "");
    EXPECT_FALSE(shown.locked());
}

// A tap on the own face, on goods or on a player without a marker brings up a banner instead of a
// card.
TEST_F(ExplorationBoard, AFaceTapOpensTheCardOnlyForAShownMarker)
{
    Ctrl& shown = openBoard();
    deliver(PacketType::r_PK_ClientTxLobby, ok(Json::array({entry(3, 4, 7), entry(6, 6, 10)})));
    struct Case {
        int x, y;
        const char* node;
        bool card;
    };
    // The one case that opens a card comes last, because nothing in the loop closes it and a later
    // case could find it still open.
    for (const Case& c : std::vector<Case>{{4, 4, "face", false}, {5, 5, "goods", false}, {6, 6, "otherFace", false},
                                           {3, 4, "otherFace", true}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        const size_t banners = bannerRows();
        auto* holder = shown.getStone(c.x, c.y)->getChildByName(c.node);
        ASSERT_NE(holder, nullptr);
        tapAndSettle(*holder->getChildByName("tapButton"));
        EXPECT_EQ(shown.card() != nullptr, c.card);
        // Exactly one of the two happens: a card with no new banner, or a banner with no card.
        EXPECT_EQ(bannerRows() > banners, !c.card);
        if (shown.card()) {
            auto* name = dynamic_cast<engine::Label*>(
                shown.card()->getChildByName("userCard")->getChildByName("cardName"));
            EXPECT_EQ(name->getString(), "P7");
        }
    }
}

// Sorts are held to 1 to 4: 0 becomes 1 and 7 becomes 4, so the pictures run from 9101 to 9104,
// while each label keeps its own count.
TEST_F(ExplorationBoard, KeysClampTheirSortAndTheBossClockShowsReadyAtZero)
{
    Ctrl& shown = openBoard(boardRecord(0));
    EXPECT_EQ(shown.keyPictures(), (std::vector<std::string>{"cardOther/card_99_9101_face.png",
                                                             "cardOther/card_99_9102_face.png",
                                                             "cardOther/card_99_9103_face.png",
                                                             "cardOther/card_99_9104_face.png"}));
    EXPECT_EQ(shown.keyLabels()[3]->getString(), "4个");
    EXPECT_EQ(shown.bossTimeLabel()->getString(), "可挑战");
    EXPECT_TRUE(shown.glow()->isVisible());
    // One tick later the boss clock has replaced its opening text and stopped, while the teleport
    // clock runs on.
    app.advance(1.1);
    EXPECT_EQ(shown.bossTimeLabel()->getString(), langCN("langCN1001102"));
    EXPECT_FALSE(shown.bossCountdown().isRunning());
    EXPECT_TRUE(shown.teleportCountdown().isRunning());

    // Two refreshes in a row restart the stopped boss clock, and each asks for the lobby again:
    // one packet from opening and two from here make three.
    shown.updateAll(boardRecord(30));
    shown.updateAll(boardRecord(30));
    EXPECT_TRUE(shown.bossCountdown().isRunning());
    EXPECT_EQ(socket->types().size(), 3u) << "each refresh sends 41";
}

// The board is freed by hand and then popped, so its closing can be reached twice; the callback
// must still run once.
TEST_F(ExplorationBoard, ClosingRunsTheCallbackOnceAndLeavesTheSocket)
{
    Ctrl& first = openBoard();
    EXPECT_TRUE(socket->isSubscribed(&first));
    first.freeCustomData();
    TabBarController::popCtrl();
    app.advance(0.3);
    EXPECT_EQ(*closed, 1);
    EXPECT_FALSE(socket->isSubscribed(&first));
    openBoard();
    // Two subscriptions less one removal leave 1, so only the second board is still listening.
    EXPECT_EQ(std::count(socket->events.begin(), socket->events.end(), "+InterstellarExplorationCtrl") -
                  std::count(socket->events.begin(), socket->events.end(), "-InterstellarExplorationCtrl"),
              1);
    // One lobby request per opening; closing sends no packet.
    EXPECT_EQ(socket->types(), std::vector<int>(2, PacketType::s_PK_ClientTxLobby));
}

}  // namespace

namespace {

// The boss replies are used up in order: a win with its text, a loss, and a too-early answer that
// has fix_time in place of iswin.
class ExplorationFights : public ExplorationBoard {
protected:
    ExplorationFights()
        : ExplorationBoard(eventtest::demoWith({{{"routes", Json::array({
              route("/act/tanxian_boss_fight",
                    {Json{{"boss_downtime", 60}, {"iswin", 1}, {"desc", {{"title", "T"}, {"content", "C"}}}},
                     Json{{"boss_downtime", 60}, {"iswin", 0}},
                     Json{{"boss_downtime", 45}, {"fix_time", {{"content", "还早"}}}}}),
              route("/act/tanxian_reset_stage", {longNamed('R')}),
              route("/act/tanxian_player_fight",
                    {Json{{"fight_downtime", 3}, {"box_key", Json::array({{{"sort", 1}, {"num", 8}}})}}})})}}}))
    {
    }
    // Finds the first award panel among the board's direct children, or null. It does not check
    // the panel's kind, so the test does.
    [[nodiscard]] IeGetAwardCtrl* dicePanel() const
    {
        for (const auto& child : board->getChildren())
            if (auto* panel = dynamic_cast<IeGetAwardCtrl*>(child.get()))
                return panel;
        return nullptr;
    }
    // The `reset` of every reset request, in order.
    [[nodiscard]] std::vector<std::string> resets() const
    {
        std::vector<std::string> out;
        // Requests that carried no reset parameter are left out, so this list can be shorter than
        // the number of requests.
        for (const auto& request : apptest::requestsTo(app, "/act/tanxian_reset_stage"))
            if (const std::string reset = apptest::param(request, "reset"); reset != apptest::kNotSent)
                out.push_back(reset);
        return out;
    }
};

// A fight's reply is kept until the board is entered again. Entering uses it up either way, but
// only a win opens the dice.
TEST_F(ExplorationFights, AWonBossFightOpensTheDiceOnEnterALossDropsTheReplyAndTooEarlyToasts)
{
    Ctrl& shown = openBoard();
    tapAndSettle(*shown.bossButton());
    ASSERT_TRUE(waitForRequests("/act/tanxian_boss_fight", 1));
    EXPECT_TRUE(shown.holdsBossReply());
    // The boss clock shows 59 for a reply of 60, whereas the duel cooldown takes its reply's value
    // whole.
    EXPECT_EQ(shown.bossTime(), 59);
    shown.onEnter();
    ASSERT_NE(dicePanel(), nullptr);
    EXPECT_EQ(dicePanel()->panelType(), IeGetAwardCtrl::kDice);
    EXPECT_FALSE(shown.holdsBossReply());
    // Taken away so that a null dicePanel after the lost fight really means that none was opened.
    dicePanel()->removeFromParent();

    tapAndSettle(*shown.bossButton());
    ASSERT_TRUE(waitForRequests("/act/tanxian_boss_fight", 2));
    shown.onEnter();
    EXPECT_EQ(dicePanel(), nullptr) << "a loss opens nothing";
    EXPECT_FALSE(shown.holdsBossReply());

    // Too early: a toast, nothing kept, the clock from the reply.
    const size_t banners = bannerRows();
    tapAndSettle(*shown.bossButton());
    ASSERT_TRUE(waitForRequests("/act/tanxian_boss_fight", 3));
    EXPECT_GT(bannerRows(), banners);
    EXPECT_FALSE(shown.holdsBossReply());
    // The reply's 45 less one is 44, with one second of leeway either way.
    EXPECT_NEAR(shown.bossTime(), 44, 1) << "the running clock may have ticked once since";
    EXPECT_TRUE(shown.bossCountdown().isRunning());

    // The dice hand back the next stage, or nothing for the event's end.
    Json finished = boardRecord();
    finished["stage_id"] = 13;
    finished["is_finish"] = 1;
    shown.GetAwardResultData(finished);
    // With is_finish 1 the record's stage 13 is not taken up and the room stays 12; with 0 the
    // board moves to 13 and asks for that lobby.
    EXPECT_EQ(shown.roomId(), 12);
    finished["is_finish"] = 0;
    shown.GetAwardResultData(finished);
    EXPECT_EQ(shown.roomId(), 13);
    EXPECT_EQ(socket->sent.back().body, (Json{{"roomid", 13}}));
}

// Type 6 sends "6" from its first button and "5" from its second; type 7 sends nothing from
// either.
TEST_F(ExplorationFights, TheResetDialogSendsResetSixAndFiveForItsTagsAndNothingForSeven)
{
    Ctrl& shown = openBoard(longNamed('S'));
    // A missing label gives "(none)", so the comparison fails with readable text instead of a null
    // dereference.
    const auto shownText = [&](const char* name) {
        auto* label = dynamic_cast<engine::Label*>(engine::NodeQuery::findByName(shown, name));
        return label ? label->getString() : std::string("(none)");
    };
    // The stage and boss titles are cut to their slots, as opened and as a reset stage redraws them.
    EXPECT_EQ(shown.title()->getString(), cut('S'));
    EXPECT_EQ(shownText("bossSign"), cut('S'));
    EXPECT_EQ(shownText("bossName"), "Vex");
    struct Case {
        int type;
        size_t button;
        std::vector<std::string> sent;
    };
    // The expected lists add up over the whole test: the last case sends only "5" but still sees
    // the "6" before it.
    const std::vector<Case> cases{{7, 0, {}}, {7, 1, {}}, {6, 0, {"6"}}, {6, 1, {"6", "5"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " button " + std::to_string(c.button));
        shown.showAlert({{"type", c.type}, {"content", "重置本层？"}});
        app.advance(0.2);
        // The modal count itself, not the count less one, is the index of the top dialog.
        auto* dialog = dynamic_cast<ShowMessage5Ctrl*>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get());
        ASSERT_NE(dialog, nullptr);
        ASSERT_GT(dialog->getButtons().size(), c.button);
        tapAndSettle(*dialog->getButtons()[c.button]);
        if (!c.sent.empty())
            waitForRequests("/act/tanxian_reset_stage", c.sent.size());
        EXPECT_EQ(resets(), c.sent);
        if (!c.sent.empty()) {
            // The request is counted before its reply has redrawn the board, so the title has to
            // be waited for.
            EXPECT_TRUE(app.runUntil([&] { return shown.title()->getString() == cut('R'); }, eventtest::kBound))
                << shown.title()->getString().substr(0, 60);
            EXPECT_EQ(shownText("bossSign"), cut('R'));
        }
        // Clears whatever is still up, so the next case's dialog is again found by the modal
        // count.
        main->dismissAllModelViewCtrl();
        app.advance(0.1);
    }
}


TEST_F(ExplorationFights, TheCardNamesThePlayerOrTheFallbackAndItsDuelCooldownRunsToZero)
{
    Ctrl& shown = openBoard();
    Json nameless = entry(3, 4, 7);
    nameless["role"].erase("nickname");
    Json longName = entry(4, 3, 9);
    longName["role"]["nickname"] = std::string(8000, 'W');
    // All three stand next to (4, 4) and so have the marker that a tap needs to open the card.
    deliver(PacketType::r_PK_ClientTxLobby, ok(Json::array({nameless, entry(5, 4, 8), longName})));
    // Gives the card's inner node, or null when the tap opened none. The pointer is good only
    // while that card stays open.
    const auto openCard = [&](int x, int y) -> engine::Node* {
        tapAndSettle(*shown.getStone(x, y)->getChildByName("otherFace")->getChildByName("tapButton"));
        return shown.card() ? shown.card()->getChildByName("userCard") : nullptr;
    };
    const auto text = [](engine::Node* card, const char* name) {
        return dynamic_cast<engine::Label*>(card->getChildByName(name))->getString();
    };
    struct Case {
        int x, y;
        std::string name;
    };
    // Centred 160 above the tile (not by its corner), its buttons whole on the screen.
    const engine::Size screen = app.runtime().getVisibleSize();
    for (const Case& c : {Case{3, 4, langCN("langCN1009")}, Case{5, 4, "P8"}}) {
        SCOPED_TRACE(c.x);
        // The second tap comes while the first card is still up, so it must also show the new
        // player in its place.
        engine::Node* card = openCard(c.x, c.y);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(text(card, "cardName"), c.name);
        // The tile's position is in the board's own space, which can be scaled, so it goes through
        // world space to the screen's. The card's box below is in world space, and comparing them
        // relies on the two spaces matching.
        const engine::Vec2 tile =
            shown.convertToNodeSpace(shown.board()->convertToWorldSpace(shown.getStone(c.x, c.y)->getPosition()));
        const engine::Rect box = card->getParent()->getNodeToWorldTransform().apply(card->getBoundingBox());
        EXPECT_NEAR(box.midY() - tile.y, Ctrl::kCardLift, 0.01);
        EXPECT_NEAR(box.midX(), tile.x, 0.01);
        EXPECT_GE(box.minX(), 0);
        EXPECT_LE(box.maxX(), screen.width);
        for (const char* button : {"cardLineup", "cardDuel"}) {
            const engine::Node* control = card->getChildByName(button);
            // A button's box is in the card's space, so the card's own transform is applied, not
            // its parent's.
            const engine::Rect area = card->getNodeToWorldTransform().apply(control->getBoundingBox());
            EXPECT_GE(area.minX(), 0) << button;
            EXPECT_LE(area.maxX(), screen.width) << button;
        }
        EXPECT_EQ(card->getContentSize(), Ctrl::kCardSize);
    }

    // The lineup closes the card.
    tapAndSettle(*shown.card()->getChildByName("userCard")->getChildByName("cardLineup"));
    EXPECT_EQ(shown.card(), nullptr);
    // Dismisses any modal the lineup brought up, so it cannot cover the tile tapped next.
    main->dismissAllModelViewCtrl();
    app.advance(0.1);

    // The duel: the cooldown takes the reply's value whole and writes only to an open card.
    tapAndSettle(*openCard(3, 4)->getChildByName("cardDuel"));
    ASSERT_TRUE(waitForRequests("/act/tanxian_player_fight", 1));
    // The opponent is named by the uid of the tapped face, 7 on (3, 4).
    EXPECT_EQ(apptest::param(apptest::requestsTo(app, "/act/tanxian_player_fight").back(), "ruid"), "7");
    EXPECT_EQ(shown.card(), nullptr);
    EXPECT_TRUE(shown.dekaronCountdown().isRunning());
    EXPECT_EQ(shown.dekaronTime(), 3) << "nothing taken off";
    app.advance(1);
    EXPECT_EQ(shown.dekaronTime(), 2) << "it ticks with the card closed";
    engine::Node* card = openCard(3, 4);
    // Only the start is compared, since the last digit depends on how many ticks passed while the
    // card was opening.
    EXPECT_EQ(text(card, "cardCooldown").rfind("00:0", 0), 0u);
    // More than the two seconds left, so the clock reaches zero with the card open and its text is
    // replaced.
    app.advance(4);
    EXPECT_EQ(text(card, "cardCooldown"), langCN("langCN1001102"));
    EXPECT_FALSE(shown.dekaronCountdown().isRunning()) << "stopped once the card showed 0";

    // Shown again after the duel, the board takes the reply's keys.
    shown.onEnter();
    // The 8 came with the duel's reply but is shown only once the board is entered again.
    EXPECT_EQ(shown.keyLabels().front()->getString(), "8个");

    // A name far longer than the card is cut to it.
    engine::Node* longCard = openCard(4, 3);
    ASSERT_NE(longCard, nullptr);
    EXPECT_EQ(text(longCard, "cardName"), std::string(display::kNameChars - 1, 'W') + "\u2026");
}

TEST_F(ExplorationBoard, TheBoardShrinksToEightTenthsOnASquatScreen)
{
    struct Case {
        engine::Size size;
        float scale;
    };
    // At width 750 a height of 1010 keeps full size and 1000 shrinks, so the switch lies between
    // these two.
    for (const Case& c : {Case{{750, 1334}, 1}, Case{{750, 1010}, 1}, Case{{750, 1000}, 0.8f}, Case{{640, 800}, 0.8f}}) {
        SCOPED_TRACE(std::to_string(c.size.height));
        Ctrl& shown = openBoard(boardRecord(), c.size);
        EXPECT_FLOAT_EQ(shown.board()->getScale(), c.scale);
        // Each board is freed and popped before the next is opened, so boards do not pile up on
        // the stack.
        shown.freeCustomData();
        TabBarController::popCtrl();
        app.advance(0.3);
    }
}

class ExplorationSquat : public ExplorationBoard {
protected:
    ExplorationSquat() : ExplorationBoard(squat()) {}
    // Static because it runs to build the base class's argument, before the fixture object exists.
    static AppHarness::Options squat()
    {
        AppHarness::Options options = AppHarness::demoWorld();
        options.frameSize = {750, 1000};
        return options;
    }
};

// No size is passed here, so the board takes it from the 750 by 1000 window.
TEST_F(ExplorationSquat, AtTheVisibleSizeOfASquatWindowTheBoardIsAtEightTenths)
{
    Ctrl& shown = openBoard();
    EXPECT_FLOAT_EQ(shown.getContentSize().height, 1000);
    EXPECT_FLOAT_EQ(shown.board()->getScale(), Ctrl::kSquatScale);
}
}  // namespace

namespace {

// The demo world's stage and the lobby its socket answers 41 with.
TEST_F(ExplorationBoard, TheDemoStageOpensAndItsLobbyAnswerDrawsTheNeighbours)
{
    // The recording socket does not answer by itself, so the demo lobby is read from its case file
    // and delivered by hand.
    Ctrl& shown = openBoard(demoStage());
    EXPECT_EQ(socket->sent.back().body, (Json{{"roomid", 12}}));

    const Json sockets = hometest::readCaseFile("socket.json");
    const Json& lobby = field(field(field(sockets, "socket"), "answers"), "41");
    // Fatal, because the first answer is indexed next.
    ASSERT_TRUE(lobby.is_array() && !lobby.empty());
    deliver(readInt(lobby[0], "type"), field(lobby[0], "body"));
    EXPECT_FALSE(other(4, 4)) << "the own entry";
    EXPECT_TRUE(other(3, 4) && marker(3, 4));
    EXPECT_TRUE(other(5, 3) && marker(5, 3));
    EXPECT_TRUE(other(6, 6) && !marker(6, 6));
    EXPECT_EQ(shown.keyLabels().size(), 4u);
}

// The variant changes the demo world's replies, so the ready boss comes through the same
// act_tanxian request as the normal stage.
class ExplorationReadyBoss : public ExplorationBoard {
protected:
    ExplorationReadyBoss() : ExplorationBoard(eventtest::demoWith({eventtest::variant("exploration-boss-ready.json")})) {}
};

TEST_F(ExplorationReadyBoss, TheDemoBossReadyAtOnceShowsItsGlow)
{
    Ctrl& shown = openBoard(demoStage());
    EXPECT_EQ(shown.bossTimeLabel()->getString(), "可挑战");
    EXPECT_TRUE(shown.glow()->isVisible());
    // One tick is enough to swap the opening text for the clock's own text at zero, as with a
    // hand-made record whose downtime is 0.
    app.advance(1.1);
    EXPECT_EQ(shown.bossTimeLabel()->getString(), langCN("langCN1001102"));
}
}  // namespace
