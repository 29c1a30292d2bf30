#include "app/core/state/AppGlobals.h"
#include "app/core/support/RecordingFrameServices.h"
#include "data/JsonRead.h"
#include "app/core/support/RecordingServerPopups.h"
#include "app/core/socket/SocketMgr.h"
#include "app/core/socket/support/SocketWorld.h"
#include "engine/core/Runtime.h"

#include "FrameScript.h"
#include "SocketControl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>


using fakeserver::FrameScript;
using sockettest::RecordingCtrl;

namespace {

class SocketMgrLink : public sockettest::SocketWorld {
protected:
    // The server's frames after the accept of every login.
    void startWithFrames(const Json& frames) { start({{"login", {{"frames", frames}}}}); }

    void push(std::vector<FrameScript> frames) { m_server->pushServer().push(std::move(frames)); }

    // Ends the client and the server of the last case, for a table's next one.
    void endLink()
    {
        SocketMgr::dealloc();
        if (m_server)
            m_server->stop();
    }

    static FrameScript frame(int type, const Json& body)
    {
        return FrameScript::simple(static_cast<uint32_t>(type), body.dump());
    }

public:
    // One virtual frame and a moment of wall time for the loopback to move.
    void stepOnce()
    {
        m_harness.stepFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void stepWithoutWaiting() { m_harness.stepFrame(); }
};

TEST_F(SocketMgrLink, LogsInWithThePlayersIdentitySpelledAsThePeerExpects)
{
    start(Json::object(), {{"verison", "1.0.6_7"}});
    connect();
    ASSERT_TRUE(pumpUntil([&] { return !framesIn(SocketMgr::PK_ClientLogin).empty(); }));
    const Json login = framesIn(SocketMgr::PK_ClientLogin).front();
    const std::string body = login["body"];
    EXPECT_EQ(Json::parse(body),
              Json::parse(R"({"UserData":{"nickname":"Ann","level":3,"sign":"hi","face":"12","guild_id":7,"skin":2},)"
                          R"("Uid":"42","Token":"TOK","ServerID":1,"Verison":"1.0.6_7","time":1700000000,"sid":1})"))
        << body;   // the same fields and values; their order is not fixed
    EXPECT_EQ(login["length"], 8 + body.size());
    EXPECT_TRUE(login["checks"].empty()) << login["checks"].dump();
}

TEST_F(SocketMgrLink, SendsTheLoginAndItsRepeatOnlyWhileThePlayerHasAUid)
{
    struct Case {
        const char* name;
        bool uidAtConnect;
        bool uidAtReLogin;
        std::size_t logins;
    };
    const Case cases[] = {
        {"uid throughout", true, true, 2},
        {"uid gone before the re-login", true, false, 1},
        {"no uid", false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        endLink();
        // The re-login comes a moment after the accept; the frame after it shows it was handled.
        startWithFrames(Json::array({{{"type", 99}, {"body", {{"ok", 1}}}, {"delay", 0.1}},
                                     {{"type", 24}, {"body", {{"ok", 1}}}}}));
        USER_DATA()["uid"] = 42;
        if (!c.uidAtConnect)
            USER_DATA().erase("uid");
        auto ctrl = newCtrl();
        ctrl->onFrame = [&](int type, const Json&) {
            if (type == SocketMgr::PK_ServerAcceptLogin && !c.uidAtReLogin)
                USER_DATA().erase("uid");
        };
        auto socket = connect();
        if (c.uidAtConnect)
            ASSERT_TRUE(pumpUntil([&] { return !ctrl->frames.empty() && ctrl->frames.back().first == 24; }));
        else
            ASSERT_TRUE(pumpUntil([&] { return socket->isConnecting(); }));
        ASSERT_TRUE(syncWithServer());
        EXPECT_EQ(framesIn(SocketMgr::PK_ClientLogin).size(), c.logins);
        ctrl->freeCustomData();
    }
}

TEST_F(SocketMgrLink, APingSentOnTheAcceptIsAnsweredToTheSubscriber)
{
    start();
    auto mainScene = newCtrl();
    mainScene->onFrame = [](int type, const Json&) {
        if (type == SocketMgr::PK_ServerAcceptLogin)
            SocketMgr::getInstance()->exeSocketSend(SocketMgr::PK_ClientPing);
    };
    connect();
    ASSERT_TRUE(pumpUntil([&] { return mainScene->frames.size() >= 2; }));
    EXPECT_EQ(mainScene->types(), (std::vector<int>{SocketMgr::PK_ServerAcceptLogin, SocketMgr::PK_ServerPing}));
    EXPECT_TRUE(framesIn(SocketMgr::PK_ClientPing).front()["checks"].empty());
}

TEST_F(SocketMgrLink, FramesReachEachSubscriberOnceInOrderOnlyWithOk1)
{
    startWithFrames(Json::array({
        {{"type", 24}, {"body", {{"ok", 1}, {"n", 1}}}},
        {{"type", 24}, {"body", {{"ok", 0}, {"n", 2}}}},
        {{"type", 24}, {"raw", "[1]"}},
        {{"type", 24}, {"raw", "x"}},
        {{"type", 24}, {"raw", R"({"ok":1,"n":)"}},
        {{"type", 105}, {"body", {{"ok", 1}, {"n", 3}}}},
        {{"type", 130}, {"body", {{"ok", 1}, {"n", 4}}}},
    }));
    std::vector<std::string> log;
    auto first = newCtrl();
    auto second = newCtrl();
    SocketMgr::getInstance()->addSocketController(first.get());   // a second subscription changes nothing
    EXPECT_EQ(SocketMgr::getInstance()->controllerCount(), 2u);
    first->onFrame = [&](int type, const Json&) {
        log.push_back("first " + std::to_string(type));
        if (type == SocketMgr::PK_wordLobbyChat)
            second->freeCustomData();   // leaves before its turn for this frame
    };
    second->onFrame = [&](int type, const Json&) { log.push_back("second " + std::to_string(type)); };
    std::vector<std::string> debug;
    SocketMgr::setDebugHandler([&](const std::string& text, int level) { debug.push_back(std::to_string(level) + " " + text); });
    connect();
    ASSERT_TRUE(pumpUntil([&] { return !first->frames.empty() && first->frames.back().first == 130; }));
    EXPECT_EQ(log, (std::vector<std::string>{"first 2", "second 2", "first 24", "second 24", "first 105", "first 130"}));
    EXPECT_EQ(readInt(first->frames[1].second, "n"), 1);
    EXPECT_TRUE(m_harness.errors().empty());
    SocketMgr::setDebugHandler(nullptr);
    ASSERT_EQ(debug.size(), 8u) << "every frame, whatever its body";
    EXPECT_EQ(debug[3], "1 datatype:24 \n receiveData: [1]");
}

TEST_F(SocketMgrLink, FramesNestedTooDeepOrHoldingANulAreDroppedAndTheLinkGoesOn)
{
    using namespace std::string_literals;
    startWithFrames(Json::array({
        {{"type", 24}, {"raw", std::string(200000, '[') + std::string(200000, ']')}},
        {{"type", 24}, {"raw", R"({"ok":1,"n":)" + std::string(5000, '[') + std::string(5000, ']') + "}"}},
        {{"type", 24}, {"raw", R"({"ok":1,"n":1})"s + '\0' + R"({"ok":1,"n":2})"}},
        {{"type", 130}, {"body", {{"ok", 1}, {"n", 4}}}},
    }));
    auto ctrl = newCtrl();
    connect();
    ASSERT_TRUE(pumpUntil([&] { return !ctrl->frames.empty() && ctrl->frames.back().first == 130; }));
    EXPECT_EQ(ctrl->types(), (std::vector<int>{SocketMgr::PK_ServerAcceptLogin, 130}));
    EXPECT_TRUE(m_harness.errors().empty());
    EXPECT_EQ(socketEvents("connect"), 1u) << "the link stays up";
}

TEST_F(SocketMgrLink, SplitFramesAreHandledWholeAndMergedOnesInTheSameTick)
{
    Json big = {{"ok", 1}, {"n", 1}, {"pad", ""}};
    big["pad"] = std::string(500 - big.dump().size(), 'p');
    ASSERT_EQ(big.dump().size(), 500u);
    startWithFrames(Json::array({
        {{"type", 24}, {"body", big}, {"split", {3u, 250u}}, {"gap", 0.05}},
        {{"merged", {{{"type", 24}, {"body", {{"ok", 1}, {"n", 2}}}}, {{"type", 24}, {"body", {{"ok", 1}, {"n", 3}}}}}}},
    }));
    auto ctrl = newCtrl();
    std::vector<double> times;
    ctrl->onFrame = [&](int, const Json&) { times.push_back(m_harness.runtime().getGameTime()); };
    connect();
    ASSERT_TRUE(pumpUntil([&] { return ctrl->frames.size() >= 4; }));
    EXPECT_EQ(ctrl->frames[1].second, big);
    EXPECT_EQ(readInt(ctrl->frames[2].second, "n"), 2);
    EXPECT_EQ(readInt(ctrl->frames[3].second, "n"), 3);
    EXPECT_EQ(times[2], times[3]) << "both frames of one read go out on one tick";
    ASSERT_TRUE(syncWithServer());
    EXPECT_EQ(ctrl->frames.size(), 4u);
}

TEST_F(SocketMgrLink, TheLoggedInElsewhereNoticeReachesThePlayer)
{
    struct Case {
        const char* name;
        Json notice;   // the 98 frame
        bool freeCurrent;
        bool dialogOpen;
        bool shown;
    };
    const Case cases[] = {
        {"to the current screen", {{"type", 98}, {"body", {{"ok", 1}}}}, false, false, true},
        {"with no body: skipped", {{"type", 98}}, false, false, false},
        {"current screen freed: to the main scene", {{"type", 98}, {"body", {{"ok", 1}}}}, true, false, true},
        {"after the open dialog closes", {{"type", 98}, {"raw", "not read"}}, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        endLink();
        startWithFrames(Json::array({c.notice, {{"type", 24}, {"body", {{"ok", 1}}}}}));
        m_popups = std::make_shared<apptest::RecordingServerPopups>();
        m_app.context().setServerPopups(m_popups);
        ALERT_SHOW() = c.dialogOpen;
        auto mainScene = newCtrl();
        m_frame->setMainScene(mainScene);
        auto screen = newCtrl();
        if (c.freeCurrent)
            screen->freeCustomData();
        connect();
        ASSERT_TRUE(pumpUntil([&] { return mainScene->frames.size() >= 2; }));
        const auto shown = [&] { return m_popups->callNames() == std::vector<std::string>{"showMessage0"}; };
        if (c.dialogOpen) {
            EXPECT_FALSE(shown()) << "waits for the open dialog";
            ALERT_SHOW() = false;
            m_harness.advance(0.2);
        }
        EXPECT_EQ(shown(), c.shown);
        mainScene->freeCustomData();
        if (!c.freeCurrent)
            screen->freeCustomData();
        ALERT_SHOW() = false;
    }
}

TEST_F(SocketMgrLink, GivesUpAfterExactly30ChecksThenASendConnectsAndResendsAfterEachAccept)
{
    start({{"refuseFor", 60}, {"login", {{"frames", Json::array({{{"type", 2}, {"body", {{"ok", 1}}}}})}}}});
    ASSERT_TRUE(waitForSocketEvent("refuse")) << "the listener is closed before the client tries";
    auto socket = connect();
    int checks = 0;
    int last = 0;
    ASSERT_TRUE(pumpUntil([&] {
        if (socket->failedConnectChecks() != last)
            ++checks;
        last = socket->failedConnectChecks();
        return !socket->isNewConnect();
    }));
    EXPECT_EQ(checks, 30) << "29 counted, the 30th gives up and clears the count";
    EXPECT_EQ(last, 0);

    m_server->pushServer().control(fakeserver::SocketControl{false, 0.0, true});   // listening again
    ASSERT_TRUE(waitForSocketEvent("listen"));
    m_harness.advance(3);
    EXPECT_EQ(socketEvents("connect"), 0u) << "nothing reconnects until the next send";

    auto hall = newCtrl();
    socket->exeSocketSend(SocketMgr::PK_ClientLobby, Json::object(), hall.get());
    EXPECT_TRUE(framesIn(SocketMgr::PK_ClientLobby).empty()) << "a packet sent while down is dropped";
    ASSERT_TRUE(pumpUntil([&] { return framesIn(SocketMgr::PK_ClientLobby).size() == 2; }));
    ASSERT_TRUE(syncWithServer());
    EXPECT_EQ(framesIn(SocketMgr::PK_ClientLobby).size(), 2u) << "once per accept";
    EXPECT_TRUE(framesIn(SocketMgr::PK_ClientLobby).back()["checks"].empty());
}

TEST_F(SocketMgrLink, TheRememberedPacketIsResentOnlyWhileItsSenderIsSubscribed)
{
    start();
    auto hall = newCtrl();
    auto socket = connectAndWaitForAccept(*hall);
    const auto lobbyFrames = [&] { return framesIn(SocketMgr::PK_ClientGuildLobby).size(); };
    socket->exeSocketSend(SocketMgr::PK_ClientGuildLobby, {{"commid", 7}}, hall.get());
    socket->exeSocketSend(SocketMgr::PK_ClientPing, Json::object(), hall.get());   // pings are never remembered
    ASSERT_TRUE(pumpUntil([&] { return lobbyFrames() == 1; }));

    push({frame(SocketMgr::PK_ServerAcceptLogin, {{"ok", 1}})});
    ASSERT_TRUE(pumpUntil([&] { return lobbyFrames() == 2; }));
    EXPECT_EQ(Json::parse(std::string(framesIn(SocketMgr::PK_ClientGuildLobby).back()["body"]))["commid"], 7);

    hall->freeCustomData();
    EXPECT_FALSE(socket->lastSendDataType().has_value());
    auto other = newCtrl();
    push({frame(SocketMgr::PK_ServerAcceptLogin, {{"ok", 1}})});
    ASSERT_TRUE(pumpUntil([&] { return other->frames.size() == 1; }));
    ASSERT_TRUE(syncWithServer());
    EXPECT_EQ(lobbyFrames(), 2u);
}

TEST_F(SocketMgrLink, APacketSentThroughTheSeamAfterAnotherScreenLeftIsResentAfterAReconnect)
{
    struct Case {
        const char* name;
        std::function<void(SocketService&, BaseCtrl&)> send;
    };
    const Case cases[] = {
        {"by the screen", [](SocketService& seam, BaseCtrl& hall) {
             seam.exeSocketSendFrom(&hall, SocketMgr::PK_ClientGuildLobby, {{"commid", 7}});
         }},
        {"without a sender", [](SocketService& seam, BaseCtrl&) {
             seam.exeSocketSend(SocketMgr::PK_ClientGuildLobby, {{"commid", 7}});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        endLink();
        start();
        auto hall = newCtrl();
        auto other = newCtrl();
        connectAndWaitForAccept(*hall);
        other->freeCustomData();
        ASSERT_EQ(BaseCtrl::currentCtrl(), nullptr) << "no current controller is left to stand in as the sender";
        const auto lobbyFrames = [&] { return framesIn(SocketMgr::PK_ClientGuildLobby).size(); };
        c.send(m_app.context().socket(), *hall);
        ASSERT_TRUE(pumpUntil([&] { return lobbyFrames() == 1; }));

        m_server->pushServer().control({true, 0.0, false});   // the server drops the link
        ASSERT_TRUE(pumpUntil([&] { return lobbyFrames() == 2; })) << "sent again after the new accept";
        EXPECT_EQ(Json::parse(std::string(framesIn(SocketMgr::PK_ClientGuildLobby).back()["body"]))["commid"], 7);
        EXPECT_EQ(socketEvents("connect"), 2u);
        hall->freeCustomData();
    }
}

TEST_F(SocketMgrLink, AFrameLengthOutOfRangeClosesTheLinkAndItConnectsAgain)
{
    for (const std::uint32_t length : {4u, 4u * 1024u * 1024u + 1u}) {
        SCOPED_TRACE(length);
        endLink();
        start({{"logins", Json::array({{{"frames", Json::array({{{"type", 24}, {"raw", "{}"}, {"length", length}}})}},
                                        Json::object()})}});
        auto ctrl = newCtrl();
        connect();
        ASSERT_TRUE(pumpUntil([&] { return ctrl->frames.size() == 2; })) << "the second link's accept";
        EXPECT_EQ(ctrl->types(), (std::vector<int>{2, 2})) << "the broken frame reaches no one";
        EXPECT_EQ(socketEvents("close", "client"), 1u);
        EXPECT_EQ(framesIn(SocketMgr::PK_ClientLogin).size(), 2u);
        ctrl->freeCustomData();
    }
}

TEST_F(SocketMgrLink, ALostLinkConnectsAgain)
{
    struct Case {
        const char* name;
        std::function<void(fakeserver::PushServer&)> lose;
    };
    const Case cases[] = {
        {"back in the foreground", [](fakeserver::PushServer&) { engine::Runtime::instance()->applicationWillEnterForeground(); }},
        {"the server drops it", [](fakeserver::PushServer& server) { server.control({true, 0.0, false}); }},
        {"the server restarts", [](fakeserver::PushServer& server) { server.control({false, 0.0, true}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        endLink();
        start();
        auto ctrl = newCtrl();
        connectAndWaitForAccept(*ctrl);
        c.lose(m_server->pushServer());
        ASSERT_TRUE(pumpUntil([&] { return ctrl->frames.size() == 2; })) << "a second accept";
        EXPECT_EQ(framesIn(SocketMgr::PK_ClientLogin).size(), 2u);
        EXPECT_EQ(socketEvents("connect"), 2u);
        ctrl->freeCustomData();
    }
}

// How long each back-off lasted, in virtual seconds, while `seconds` of frames
// pass, each frame given a moment of wall time for the loopback to move.
std::vector<double> backOffs(SocketMgrLink& world, const SocketMgr& socket, double seconds,
                             const std::function<void()>& eachFrame = {})
{
    std::vector<double> lengths;
    int frames = 0;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        if (eachFrame)
            eachFrame();
        world.stepOnce();
        if (socket.isBackingOff()) {
            ++frames;
        } else if (frames > 0) {
            lengths.push_back(frames / 60.0);
            frames = 0;
        }
    }
    return lengths;
}

TEST_F(SocketMgrLink, ALinkThatKeepsFailingBacksOffDoublingAndASendWaitsForIt)
{
    start({{"login", {{"accept", false}, {"close", true}}}});   // every link is closed before any accept
    auto socket = connect();
    auto hall = newCtrl();
    bool sent = false;
    bool waiting = false;   // in the back-off the send was made in
    std::size_t connectsAtSend = 0;
    std::size_t connectsWhileWaiting = 0;
    const auto lengths = backOffs(*this, *socket, 20, [&] {
        if (!sent && socket->isBackingOff() && socketEvents("connect") == 2) {
            sent = waiting = true;
            connectsAtSend = connectsWhileWaiting = socketEvents("connect");
            socket->exeSocketSend(SocketMgr::PK_ClientLobby, Json::object(), hall.get());
        } else if (waiting) {
            waiting = socket->isBackingOff();
            if (waiting)
                connectsWhileWaiting = socketEvents("connect");
        }
    });
    // 1, 2, 4, 8 s, each shortened by up to a fifth at random.
    ASSERT_GE(lengths.size(), 3u) << "it keeps trying";
    EXPECT_LE(lengths.size(), 5u) << "no storm";
    EXPECT_LE(socketEvents("connect"), 6u);
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const double base = std::min(SocketMgr::kFirstBackoffSeconds * double(1 << i), double(SocketMgr::kLongestBackoffSeconds));
        EXPECT_GE(lengths[i], 0.8 * base - 0.05) << "back-off " << i;
        EXPECT_LE(lengths[i], base + 0.05) << "back-off " << i;
    }
    ASSERT_TRUE(sent) << "a send was made during a back-off";
    EXPECT_EQ(connectsWhileWaiting, connectsAtSend) << "the send waited for the back-off to end";
}

// Steps `seconds` of virtual frames. A frame gets a moment of wall time for the
// loopback to move while a link is being made, and every tenth one while it is
// up; a back-off has nothing on the wire.
void runFor(SocketMgrLink& world, const SocketMgr& socket, double seconds)
{
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        const bool quiet = socket.isBackingOff() || (socket.checkConnect() && frame % 10 != 0);
        if (quiet)
            world.stepWithoutWaiting();
        else
            world.stepOnce();
    }
}

TEST_F(SocketMgrLink, AServerThatAcceptsTheLoginAndThenBreaksGetsNoReconnectStorm)
{
    struct Case {
        const char* name;
        fakeserver::Json login;
    };
    const Case cases[] = {
        {"closes after the accept", {{"close", true}}},
        {"sends a broken frame after the accept",
         {{"frames", fakeserver::Json::array({{{"type", 24}, {"raw", "{}"}, {"length", 4}}})}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        endLink();
        start({{"login", c.login}});
        auto ctrl = newCtrl();
        auto socket = connect();
        runFor(*this, *socket, 70);
        // 1, 2, 4, 8, 16 and 30 s of back-off fill the 70 s: seven links, not one a second.
        EXPECT_GE(socketEvents("connect"), 5u) << "it keeps trying";
        EXPECT_LE(socketEvents("connect"), 8u);
        EXPECT_GE(ctrl->frames.size(), 5u) << "each link was accepted";
        ctrl->freeCustomData();
    }
}

TEST_F(SocketMgrLink, OnlyALinkThatStayedHealthyThirtySecondsResetsTheBackOff)
{
    const fakeserver::Json refused{{"accept", false}, {"close", true}};
    start({{"logins", fakeserver::Json::array({refused, refused, refused, {{"close", true}},
                                               fakeserver::Json::object(), refused})}});
    auto ctrl = newCtrl();
    auto socket = connect();
    std::vector<double> lengths = backOffs(*this, *socket, 18);
    ASSERT_GE(lengths.size(), 4u);
    ASSERT_FALSE(ctrl->types().empty());
    EXPECT_EQ(ctrl->types().front(), SocketMgr::PK_ServerAcceptLogin);
    EXPECT_GE(lengths[3], 0.8 * 8 - 0.05) << "an accept followed at once by a loss keeps the back-off growing";

    // The fifth link is accepted and stays up; it is dropped after 31 s.
    ASSERT_TRUE(pumpUntil([&] { return ctrl->frames.size() == 2 && socket->checkConnect(); }));
    runFor(*this, *socket, 31);
    ASSERT_TRUE(socket->checkConnect()) << "the healthy link stayed up";
    m_server->pushServer().control({true, 0.0, false});
    const auto after = backOffs(*this, *socket, 4);
    ASSERT_GE(after.size(), 1u);
    EXPECT_LE(after[0], SocketMgr::kFirstBackoffSeconds + 0.05) << "after a healthy link it starts from 1 s";
    ctrl->freeCustomData();
}

TEST_F(SocketMgrLink, DeallocClosesTheLinkAndTheNextInstanceStartsAfresh)
{
    start();
    auto ctrl = newCtrl();
    auto socket = connectAndWaitForAccept(*ctrl);
    socket.reset();
    SocketMgr::dealloc();
    EXPECT_FALSE(SocketMgr::hasInstance());
    ASSERT_TRUE(pumpUntil([&] { return socketEvents("close", "client") == 1; }));
    m_harness.advance(1);
    EXPECT_EQ(socketEvents("connect"), 1u) << "an ended client never reconnects";
    EXPECT_EQ(SocketMgr::getInstance()->controllerCount(), 0u);
    EXPECT_EQ(SocketMgr::getInstance()->portValue(), m_server->socketPort());
}

}  // namespace
