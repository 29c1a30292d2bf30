// The exploration board in the demo world through the real client: signed in on the
// title screen, the real push socket against the fake server, the board opened
// from a host screen on the tab stack as the daily list opens it. The stage room's
// lobby answers 41 at once; the rest of its stream is held back and sent by the
// test, so that nothing races the virtual clock.
#include "app/core/AppContext.h"
#include "app/core/login/LoginWorld.h"
#include "app/core/screens/ScreenNames.h"
#include "harness/LoggedInWorld.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/socket/PacketType.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/core/support/TestCtrl.h"
#include "app/events/boards/IeGetAwardCtrl.h"
#include "app/events/boards/InterstellarExplorationCtrl.h"
#include "app/events/support/EventWorld.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/widgets/alert/ShowMessage5Ctrl.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/menu/PictureButton.h"
#include "quillkit/alert/AlertView.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Ctrl = InterstellarExplorationCtrl;
using logintest::kBound;
constexpr double kPushBound = 3000;   // game seconds: the socket's login comes on the server's clock
constexpr engine::Vec2 kEmptySpot{40, 200};   // far from every button of the board

// The demo world with `documents` winning, the answer to 41 cut to its lobby frame;
// the frames after it, without their delays, go to `held`.
AppHarness::Options heldLobby(std::vector<fakeserver::Json> documents, fakeserver::Json& held)
{
    AppHarness::Options options = AppHarness::demoWorldWith(std::move(documents));
    for (auto& [name, document] : options.caseDocuments) {
        if (name != "socket.json")
            continue;
        auto& answer = document["socket"]["answers"]["41"];
        held = fakeserver::Json::array();
        for (size_t k = 1; k < answer.size(); ++k) {
            auto frame = answer[k];
            frame.erase("delay");
            held.push_back(frame);
        }
        answer = fakeserver::Json::array({answer[0]});
    }
    return options;
}

// The held frames, filled while the harness's options are made: a base of its own, so
// that it is there before the logged-in world boots.
struct HeldFrames {
    fakeserver::Json held;
};

class ExplorationFlow : protected HeldFrames, public apptest::LoggedInWorld<> {
protected:
    explicit ExplorationFlow(std::vector<fakeserver::Json> documents = {eventtest::variant("exploration-first-six.json")})
        : LoggedInWorld(heldLobby(std::move(documents), held))
    {
    }

    // Signed in, the host on the tab stack asks for the stage and pushes the board.
    Ctrl* openFromHost()
    {
        logIn(1, true, 0);
        // The socket's login lines come on the server's clock: let them land first.
        app.runUntil([&] { return loginLines() > 0; }, kPushBound);
        app.advance(0.5);
        host = BaseCtrl::create<apptest::TestCtrl>();
        TabBarController::pushCtrl(host);
        app.advance(0.3);
        auto reply = std::make_shared<Json>();
        host->sendRequest("act_tanxian", [reply](const Json& data) { *reply = data; });
        if (!app.runUntil([&] { return !reply->is_null(); }, kBound))
            return nullptr;
        ScreenRegistry::Request request;
        request.args = *reply;
        board = std::dynamic_pointer_cast<Ctrl>(app.context().screens().create(screen::InterstellarExplorationCtrl, request));
        if (!board)
            return nullptr;
        board->closeCtrlCallback = [count = closed](BaseCtrl&) { ++*count; };
        TabBarController::pushCtrl(board);
        app.advance(0.3);
        return board.get();
    }

    [[nodiscard]] std::vector<fakeserver::Json> sent(int type) const { return apptest::sentFrames(app, type); }
    // The chat lines the server sends after each socket login.
    // Counted as the frames come, since the waits ask every frame.
    [[nodiscard]] size_t loginLines() const
    {
        const auto& frames = app.frames();
        for (; m_framesCounted < frames.size(); ++m_framesCounted) {
            const auto& frame = frames[m_framesCounted];
            const auto body = frame.find("body");
            m_loginLines += frame["dir"] == "out" && body != frame.end() && body->is_string() &&
                            body->get_ref<const std::string&>().find("Rook again") != std::string::npos;
        }
        return m_loginLines;
    }
    // The room of the last 41 the server got (the socket adds its own keys beside it).
    [[nodiscard]] fakeserver::Json lastRoom() const
    {
        return apptest::frameBody(sent(PacketType::s_PK_ClientTxLobby).back())["roomid"];
    }
    [[nodiscard]] std::string lastParam(const std::string& path, const std::string& key) const
    {
        return apptest::param(lastTo(path), key);
    }
    [[nodiscard]] engine::Node* topModal() const
    {
        return main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get();
    }
    [[nodiscard]] bool other(int x, int y) const { return board->getStone(x, y)->hasOtherFace(); }
    [[nodiscard]] bool marker(int x, int y) const { return board->getStone(x, y)->markerShown(); }
    [[nodiscard]] IeGetAwardCtrl* panel() const
    {
        for (const auto& child : board->getChildren())
            if (auto* found = dynamic_cast<IeGetAwardCtrl*>(child.get()))
                return found;
        return nullptr;
    }
    void tapAndSettle(const engine::Node& node, double seconds = 0.3)
    {
        app.tap(node);
        app.advance(seconds);
    }
    // Answers the server's dialogs with their first button.
    void answerDialogs()
    {
        for (int i = 0; i < 4; ++i) {
            auto* view = dynamic_cast<AlertView*>(app.findByClass("AlertView"));
            if (!view || view->getButtons().empty())
                return;
            tapAndSettle(*view->getButtons().front());
        }
    }
    // Presses the teleport and lets the own face land.
    void teleport()
    {
        const size_t before = requestCount("/act/tanxian_rand");
        app.tap(*board->teleportButton());
        ASSERT_TRUE(waitForRequests("/act/tanxian_rand", before + 1, 0.2));
        app.advance(0.6);
    }
    void pressBack()
    {
        for (const auto& child : board->title()->getParent()->getChildren())
            if (auto* back = dynamic_cast<engine::PictureButton*>(child.get())) {
                tapAndSettle(*back, 0.5);
                return;
            }
        ADD_FAILURE() << "no back button on the title bar";
    }
    // Drops the push connection and waits for the socket's next login and its lines.
    void restartSocket()
    {
        const size_t lines = loginLines();
        app.server().pushServer().control({.closeAll = true});
        ASSERT_TRUE(app.runUntil([&] { return loginLines() > lines; }, kPushBound)) << "the socket logs in again";
        app.advance(2);
    }

    std::shared_ptr<apptest::TestCtrl> host;
    std::shared_ptr<Ctrl> board;
    std::shared_ptr<int> closed = std::make_shared<int>(0);
    mutable size_t m_framesCounted = 0;
    mutable size_t m_loginLines = 0;
};

TEST_F(ExplorationFlow, TheStageRoomTeleportBoxesDuelAndResetDialogsThroughTheRealSocket)
{
    Ctrl* shown = openFromHost();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(app.runUntil([&] { return !sent(PacketType::s_PK_ClientTxLobby).empty(); }, kPushBound));
    EXPECT_EQ(lastRoom(), 12);

    // The lobby: two neighbours with markers, one two tiles away, the own entry and x 8 ignored.
    ASSERT_TRUE(app.runUntil([&] { return other(3, 4); }, kPushBound)) << "the lobby answer";
    EXPECT_TRUE(marker(3, 4) && other(5, 3) && marker(5, 3));
    EXPECT_TRUE(other(6, 6) && !marker(6, 6));
    EXPECT_FALSE(other(4, 4));

    // A neighbour's card starts a duel; its cooldown goes on after the card closes.
    tapAndSettle(*shown->getStone(3, 4)->getChildByName("otherFace")->getChildByName("tapButton"));
    ASSERT_NE(shown->card(), nullptr);
    tapAndSettle(*shown->card()->getChildByName("userCard")->getChildByName("cardDuel"));
    ASSERT_TRUE(waitForRequests("/act/tanxian_player_fight", 1, 0.2));
    EXPECT_EQ(lastParam("/act/tanxian_player_fight", "ruid"), "300001");
    EXPECT_EQ(shown->card(), nullptr);
    EXPECT_TRUE(shown->dekaronCountdown().isRunning());

    // The rest of the room's stream: a join, a leave, two moves in one write, two key deletions.
    app.server().pushServer().push(fakeserver::FrameScript::listFromJson(held, "room"));
    ASSERT_TRUE(app.runUntil([&] { return other(1, 6) && shown->queued() == 0; }, kPushBound));
    app.advance(1);
    EXPECT_TRUE(other(3, 5) && marker(3, 5)) << "the join beside the own tile";
    EXPECT_FALSE(other(6, 6)) << "the leave";
    EXPECT_TRUE(other(2, 2) && !other(3, 4) && !other(5, 3)) << "both moves landed";

    // A landing on a box: the reel hands back the keys and frees the teleport.
    teleport();
    EXPECT_EQ(*shown->ownPosition(), (Ctrl::Position{5, 5}));
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(shown->locked());
    tapAndSettle(*panel()->actionButton());
    ASSERT_TRUE(waitForRequests("/act/tanxian_rand_box", 1, 0.2));
    app.advance(RewardPanel::kReelTime + 0.5);
    ASSERT_NE(panel()->nextButton(), nullptr);
    tapAndSettle(*panel()->nextButton());
    EXPECT_EQ(panel(), nullptr);
    EXPECT_FALSE(shown->locked());
    EXPECT_FALSE(shown->getStone(5, 5)->hasGoods());
    std::vector<std::string> keys;
    for (const auto& label : shown->keyLabels())
        keys.push_back(label->getString());
    EXPECT_EQ(keys, (std::vector<std::string>{"2个", "0个", "1个", "0个"}));

    // A message, a key, and a paid teleport home.
    for (int i = 0; i < 3; ++i)
        teleport();
    EXPECT_EQ(*shown->ownPosition(), (Ctrl::Position{4, 4}));
    EXPECT_FALSE(shown->getStone(2, 6)->hasGoods()) << "the key was taken";
    EXPECT_EQ(shown->numsLabel()->getString(), langCN("langCN1001098") + "1/5");

    // The second box fails: a tap closes the panel empty and frees the teleport.
    teleport();
    ASSERT_NE(panel(), nullptr);
    tapAndSettle(*panel()->actionButton());
    ASSERT_TRUE(waitForRequests("/act/tanxian_rand_box", 2, 0.2));
    answerDialogs();
    EXPECT_TRUE(shown->locked());
    app.tap(kEmptySpot);
    app.advance(0.3);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_FALSE(shown->locked());
    EXPECT_TRUE(shown->getStone(6, 2)->hasFace());

    // Refused teleports carry the reset dialog: of type 7 its right button only closes,
    // of type 6 it sends reset 5, whose stage comes with 41 for its room.
    const size_t lobbies = sent(PacketType::s_PK_ClientTxLobby).size();
    for (const int type : {7, 6}) {
        SCOPED_TRACE(type);
        teleport();
        EXPECT_FALSE(shown->locked()) << "the refusal frees the teleport";
        auto* dialog = dynamic_cast<ShowMessage5Ctrl*>(topModal());
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->getButtons().size(), 2u);
        tapAndSettle(*dialog->getButtons()[1]);
        main->dismissAllModelViewCtrl();
        app.advance(0.2);
        if (type == 7)
            EXPECT_EQ(requestCount("/act/tanxian_reset_stage"), 0u);
    }
    ASSERT_TRUE(waitForRequests("/act/tanxian_reset_stage", 1, 0.2));
    EXPECT_EQ(lastParam("/act/tanxian_reset_stage", "reset"), "5");
    EXPECT_EQ(shown->roomId(), 13);
    ASSERT_TRUE(app.runUntil([&] { return sent(PacketType::s_PK_ClientTxLobby).size() > lobbies; }, kPushBound));
    EXPECT_EQ(lastRoom(), 13);
}

TEST_F(ExplorationFlow, ABossWinRollsOnToTheNextStageAndBackLeavesTheRoom)
{
    Ctrl* shown = openFromHost();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(app.runUntil([&] { return other(3, 4); }, kPushBound)) << "the lobby answer";

    // The won boss fight plays its record; back on the board the dice roll 6.
    tapAndSettle(*shown->bossButton());
    ASSERT_TRUE(waitForRequests("/act/tanxian_boss_fight", 1, 0.2));
    ASSERT_TRUE(app.runUntil([&] { return app.findByClass("FightCtrl") != nullptr; }, kBound)) << "the fight plays";
    EXPECT_TRUE(shown->holdsBossReply());
    app.advance(2);
    if (app.findByClass("FightCtrl"))
        app.runtime().popScene();
    app.advance(0.3);
    EXPECT_FALSE(shown->holdsBossReply());
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->panelType(), IeGetAwardCtrl::kDice);
    const size_t lobbies = sent(PacketType::s_PK_ClientTxLobby).size();
    tapAndSettle(*panel()->actionButton());
    ASSERT_TRUE(waitForRequests("/act/tanxian_go", 1, 0.2));
    app.runUntil([&] { return panel() && panel()->closable(); }, kBound);
    answerDialogs();
    app.tap(kEmptySpot);
    app.advance(0.3);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(shown->roomId(), 13);
    EXPECT_EQ(shown->title()->getString(), "第二层");
    EXPECT_EQ(*shown->ownPosition(), (Ctrl::Position{1, 1}));
    ASSERT_TRUE(app.runUntil([&] { return sent(PacketType::s_PK_ClientTxLobby).size() > lobbies; }, kPushBound));
    EXPECT_EQ(lastRoom(), 13);

    // While the board is open a socket restart takes it back into its room.
    const size_t open = sent(PacketType::s_PK_ClientTxLobby).size();
    restartSocket();
    EXPECT_TRUE(app.runUntil([&] { return sent(PacketType::s_PK_ClientTxLobby).size() > open; }, kPushBound));
    EXPECT_EQ(lastRoom(), 13);

    // Back: the host's callback once; a restart then sends no 41.
    main->dismissAllModelViewCtrl();
    app.advance(0.2);
    pressBack();
    EXPECT_EQ(*closed, 1);
    EXPECT_EQ(TabBarController::getTopCtrl(), host);
    const size_t after = sent(PacketType::s_PK_ClientTxLobby).size();
    restartSocket();
    EXPECT_EQ(sent(PacketType::s_PK_ClientTxLobby).size(), after);
    EXPECT_EQ(*closed, 1);
}

}  // namespace
