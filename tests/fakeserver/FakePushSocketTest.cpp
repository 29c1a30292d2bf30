/*
 * Drives the push socket over real TCP: logins, pings, scripted answers, pushes caused by HTTP
 * requests, and frames that are split, merged or malformed. Each test puts a socket script into a
 * case document, logs in over HTTP to get m_token, then opens RawPushClient connections that log
 * in again with a frame of their own. Where the server's progress can't be seen from the client,
 * tests wait on its recorder instead of sleeping.
 */
#include "support/RawPushClient.h"
#include "support/ServerFixture.h"

#include <chrono>
#include <ctime>

using fakeserver::Json;
using namespace std::chrono_literals;

namespace {

constexpr uint32_t kLogin = 1;
constexpr uint32_t kAccept = 2;
constexpr uint32_t kPing = 5;
constexpr uint32_t kPong = 6;

// What the client sends: every body carries `time` and `sid`.
std::string bodyOf(Json body, const std::string& sid = "1")
{
    // Set after the caller's fields, so a `time` or `sid` passed in is overwritten. A test that
    // needs a body without them has to build it by hand.
    body["time"] = static_cast<long long>(std::time(nullptr));
    body["sid"] = sid;
    return body.dump();
}

// The defaults fit worldWith(): uid 42 from /login and server id 1 from /init. `sid` fills both
// ServerID and the common `sid`, so another server changes the two together. "Verison" is the key
// the server checks for; the correct spelling is refused.
std::string loginBody(const std::string& token, const std::string& uid = "42", const std::string& sid = "1")
{
    return bodyOf({{"UserData", {{"nickname", "Ann"}, {"level", 3}, {"sign", ""}, {"face", Json::object()},
                                 {"guild_id", 0}, {"skin", 0}}},
                   {"Uid", uid}, {"Token", token}, {"ServerID", sid}, {"Verison", "1.0.6_7"}},
                  sid);
}

Json worldWith(const Json& socket)
{
    Json doc = Json::parse(R"({"checks": {"verison": "1.0.6_7"}, "routes": [
        {"path": "/init", "reply": {"body": {"ok": 1, "server_list": [{"id": 1, "host": "{{http}}", "pfid": "srv"}]}}},
        {"path": "/login", "reply": {"body": {"ok": 1, "token": "tok-1", "userdata": {"uid": 42}}}},
        {"path": "/wbb/attack", "reply": {"body": {"ok": 1}, "push": [{"type": 110, "body": {"ok": 1, "data": {"atk_num": 1}}}]}},
        {"path": "/socket/drop", "reply": {"body": {"ok": 1}, "socket": {"closeAll": true, "refuseFor": 0.2}}},
        {"path": "/socket/restart", "reply": {"body": {"ok": 1}, "socket": {"restart": true}}}
    ]})");
    // The routes are the same for every test; only this section differs, and an empty object
    // leaves the socket at its defaults.
    doc["socket"] = socket;
    return doc;
}

class FakePushSocket : public ServerFixture {
protected:
    // The HTTP login has to come before any socket login, since it yields the token that
    // loginBody() must carry.
    void startSocket(const Json& socket)
    {
        start(worldWith(socket));
        logIn();
    }

    // Connects and logs in; true once the accept frame arrived.
    bool connectAndLogIn(RawPushClient& client)
    {
        if (!client.connect(m_server->socketPort()))
            return false;
        client.sendFrame(kLogin, loginBody(m_token));
        const auto accept = client.readFrame();
        // No frame, another type or an `ok` other than 1 all give false, so tests can also use
        // this to expect a refused login.
        return accept && accept->type == kAccept && Json::parse(accept->body)["ok"] == 1;
    }

    // Counts over the whole record, not from the moment of the call. An event that has already
    // happened satisfies the wait at once, so a test that needs a second one must pass count 2.
    bool waitForSocketEvent(const std::string& event, size_t count = 1)
    {
        return m_server->recorder().waitFor(
            [&](const fakeserver::Recorder::Entries& entries) {
                size_t seen = 0;
                for (const auto& entry : entries)
                    seen += entry.value("event", "") == event ? 1 : 0;
                return seen >= count;
            },
            3s);
    }
};

} // namespace

TEST_F(FakePushSocket, AcceptsALoginAnswersPingsAndRecordsBothWays)
{
    startSocket(Json::object());
    RawPushClient client;
    ASSERT_TRUE(connectAndLogIn(client));
    client.sendFrame(kPing, bodyOf(Json::object()));
    const auto pong = client.readFrame();
    ASSERT_TRUE(pong);
    EXPECT_EQ(pong->type, kPong);

    // The client may read the pong before the server has recorded it, so wait for that entry
    // before comparing the list.
    ASSERT_TRUE(m_server->recorder().waitFor(
        [](const auto& entries) { return entries.back().value("type", 0) == kPong; }, 3s));
    std::vector<std::pair<std::string, uint32_t>> frames;
    for (const auto& entry : m_server->recorder().entries("frame")) {
        frames.emplace_back(entry["dir"], entry["type"]);
        // A frame recorded without a `checks` list passes like one whose list is empty.
        EXPECT_TRUE(entry.value("checks", Json::array()).empty()) << entry.dump();
    }
    const std::vector<std::pair<std::string, uint32_t>> expected{
        {"in", kLogin}, {"out", kAccept}, {"in", kPing}, {"out", kPong}};
    EXPECT_EQ(frames, expected);
}

TEST_F(FakePushSocket, RefusesALoginThatFailsItsChecks)
{
    // `fault` is a part of the text expected among the recorded checks of the refused frame.
    struct Case {
        const char* what;
        std::string body;
        const char* fault;
    };
    startSocket(Json::object());
    // Built after startSocket(), because the bodies embed m_token. Each case spoils one thing, so
    // the fault found can be traced to it.
    const Case cases[] = {
        {"another token", loginBody("tok-0"), "Token is not the one issued"},
        {"another uid", loginBody(m_token, "43"), "Uid is not the player's uid"},
        {"another server", loginBody(m_token, "42", "2"), "ServerID is not the chosen server"},
        {"no time", Json{{"UserData", Json::object()}, {"Uid", "42"}, {"Token", m_token}, {"ServerID", "1"},
                         {"Verison", "1.0.6_7"}, {"sid", "1"}}.dump(), "time must be whole Unix seconds"},
        {"the key spelt right", [&] {
             // The value moves unchanged to the other key, so only the spelling can cause the
             // refusal.
             Json body = Json::parse(loginBody(m_token));
             body["Version"] = body["Verison"];
             body.erase("Verison");
             return body.dump();
         }(), "Verison must be a text"},
        {"not an object", "[1]", "not a JSON object"},
    };
    for (const auto& c : cases) {
        // A refused login costs the connection, so each case opens a new one.
        RawPushClient client;
        ASSERT_TRUE(client.connect(m_server->socketPort())) << c.what;
        client.sendFrame(kLogin, c.body);
        EXPECT_TRUE(client.closedByPeer()) << c.what;
        // The record grows from case to case; its last frame belongs to the login just refused.
        const auto in = m_server->recorder().entries("frame");
        ASSERT_FALSE(in.empty());
        EXPECT_NE(in.back()["checks"].dump().find(c.fault), std::string::npos) << c.what << ": " << in.back().dump();
        // closedByPeer() skips any bytes it receives, so an unwanted reply would go unnoticed
        // there. It would show here as a last frame with direction "out".
        EXPECT_EQ(in.back()["dir"], "in") << c.what << ": nothing may be sent back";
    }
}

TEST_F(FakePushSocket, AnswersClientPacketsAsScripted)
{
    startSocket(Json::parse(R"({"answers": {
        "23": [{"type": 24, "body": {"ok": 1, "data": []}}],
        "51": [{"type": 52, "body": {"ok": 1}}, {"type": 151, "body": {"ok": 1, "data": {"uid": 7}}}],
        "5": []
    }})"));
    RawPushClient client;
    ASSERT_TRUE(connectAndLogIn(client));
    // The empty list for type 5 means no pong. All three packets go out before anything is read,
    // so a pong sent after all would come first and spoil the order checked below.
    client.sendFrame(kPing, bodyOf(Json::object()));   // silenced by the case
    client.sendFrame(23, bodyOf(Json::object()));
    client.sendFrame(51, bodyOf({{"commid", 3}}));
    std::vector<uint32_t> types;
    // A missing frame leaves the list short, and the comparison then shows which types did arrive.
    for (int i = 0; i < 3; ++i)
        if (const auto frame = client.readFrame())
            types.push_back(frame->type);
    EXPECT_EQ(types, (std::vector<uint32_t>{24, 52, 151}));
}

TEST_F(FakePushSocket, AnAnswerWaitsForASplitFrameToBeWhole)
{
    // The split frame dawdles over 0.3 s; a ping answered meanwhile must not land inside it.
    startSocket(Json::parse(R"({"login": {"frames": [
        {"type": 105, "body": {"ok": 1, "data": {"msg": "slowly"}}, "split": [3, 5, 7], "gap": 0.1}
    ]}})"));
    RawPushClient client;
    ASSERT_TRUE(connectAndLogIn(client));
    ASSERT_TRUE(waitForSocketEvent("connect"));
    // Three split points make four pieces with three gaps of 0.1 s, so the ping is sent while the
    // frame is still leaving.
    client.sendFrame(kPing, bodyOf(Json::object()));
    const auto first = client.readFrame();
    const auto second = client.readFrame();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    // The reader trusts the length field. Pong bytes inside the split frame would be taken for its
    // body, and the body would no longer parse.
    EXPECT_EQ(first->type, 105u);
    EXPECT_EQ(Json::parse(first->body)["data"]["msg"], "slowly");
    EXPECT_EQ(second->type, kPong);
    EXPECT_EQ(Json::parse(second->body)["ok"], 1);
}

TEST_F(FakePushSocket, SplitMergedAndBrokenFramesArriveAsScripted)
{
    startSocket(Json::parse(R"({"login": {"frames": [
        {"type": 105, "body": {"ok": 1, "data": {"msg": "split in three"}}, "split": [3, 9], "gap": 0.01},
        {"merged": [{"type": 24, "body": {"ok": 1}}, {"type": 130, "body": {"ok": 1}}]},
        {"type": 6},
        {"type": 99, "body": {"ok": 1, "why": "again"}},
        {"type": 24, "body": {"ok": 0}},
        {"type": 24, "body": [1, 2]},
        {"type": 24, "length": 4, "raw": "xy"}
    ]}})"));
    RawPushClient client;
    ASSERT_TRUE(connectAndLogIn(client));

    // readFrame() joins the pieces, so the split can't be seen from here; the recorded chunk count
    // at the end of the test proves it.
    const auto split = client.readFrame();
    ASSERT_TRUE(split);
    EXPECT_EQ(split->type, 105u);
    EXPECT_EQ(Json::parse(split->body)["data"]["msg"], "split in three");
    struct Expected {
        uint32_t type;
        uint32_t length;
        const char* body;
    };
    // The length counts the 8 header bytes: {"ok":1} has 8 bytes and gives 16, [1,2] has 5 and
    // gives 13, and the frame without a body gives 8. The merged pair arrives as two ordinary
    // frames, 24 and 130.
    const Expected next[] = {
        {24, 16, R"({"ok":1})"}, {130, 16, R"({"ok":1})"}, {6, 8, ""},
        {99, 30, R"({"ok":1,"why":"again"})"}, {24, 16, R"({"ok":0})"}, {24, 13, "[1,2]"},
    };
    for (const auto& e : next) {
        const auto frame = client.readFrame();
        ASSERT_TRUE(frame) << e.type;
        EXPECT_EQ(frame->type, e.type);
        EXPECT_EQ(frame->length, e.length);
        EXPECT_EQ(frame->body, e.body);
    }
    // Read as raw bytes, since readFrame() takes a length of 4 to mean an empty body and would
    // leave "xy" behind. The 8 header bytes and 2 body bytes make 10.
    const std::string bad = client.read(10);
    ASSERT_EQ(bad.size(), 10u);
    // The explicit size is needed because the literal starts with zero bytes, which would
    // otherwise end it at once.
    EXPECT_EQ(bad.substr(0, 4), std::string("\0\0\0\x04", 4)) << "the length field goes out as scripted";
    EXPECT_EQ(bad.substr(8), "xy");

    bool sawChunks = false;
    // Two split points, 3 and 9, make three chunks.
    for (const auto& entry : m_server->recorder().entries("frame"))
        sawChunks = sawChunks || (entry.value("type", 0) == 105 && entry.value("chunks", 0) == 3);
    EXPECT_TRUE(sawChunks);
}

TEST_F(FakePushSocket, WithholdsTheAcceptWhenTheCaseSaysSo)
{
    // Scripts are used in order, one per socket login: no accept, an accept with `ok` 0, then an
    // empty script for the normal accept.
    startSocket(Json::parse(R"({"logins": [{"accept": false}, {"accept": {"type": 2, "body": {"ok": 0}}}, {}]})"));
    RawPushClient first;
    ASSERT_TRUE(first.connect(m_server->socketPort()));
    first.sendFrame(kLogin, loginBody(m_token));
    // Waiting for a frame that should not come would only run into the time bound. A ping settles
    // it: if its pong is the first frame, no accept was sent.
    first.sendFrame(kPing, bodyOf(Json::object()));
    const auto frame = first.readFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->type, kPong) << "no accept came before the pong";

    RawPushClient second;
    EXPECT_FALSE(connectAndLogIn(second)) << "the second login's accept carries ok 0";
    RawPushClient third;
    EXPECT_TRUE(connectAndLogIn(third)) << "the last script repeats: a plain accept";
}

TEST_F(FakePushSocket, PushesFramesAfterAGivenRequest)
{
    startSocket(Json::object());
    RawPushClient client;
    ASSERT_TRUE(connectAndLogIn(client));
    // The route's reply script carries the push. The client is already logged in on the socket, so
    // there is a connection for the frame to go to.
    ASSERT_EQ(post("/wbb/attack", request("/wbb/attack").body())->status, 200);
    const auto frame = client.readFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->type, 110u);
    EXPECT_EQ(Json::parse(frame->body)["data"]["atk_num"], 1);
}

TEST_F(FakePushSocket, RefusesConnectsForAWhileThenListensOnTheSamePort)
{
    startSocket(Json::object());
    // Kept from before the drop, to prove at the end that the port has not changed.
    const int port = m_server->socketPort();
    RawPushClient client;
    ASSERT_TRUE(connectAndLogIn(client));

    ASSERT_EQ(post("/socket/drop", request("/socket/drop").body())->status, 200);
    EXPECT_TRUE(client.closedByPeer());
    // Only after this event is the port known to refuse. The attempt below then has to fall within
    // the 0.2 s of `refuseFor`.
    ASSERT_TRUE(waitForSocketEvent("refuse"));
    RawPushClient refused;
    EXPECT_FALSE(refused.connect(port));
    // Marks the end of the refusal; connecting earlier could still fail.
    ASSERT_TRUE(waitForSocketEvent("listen"));
    RawPushClient again;
    EXPECT_TRUE(connectAndLogIn(again));

    ASSERT_EQ(post("/socket/restart", request("/socket/restart").body())->status, 200);
    EXPECT_TRUE(again.closedByPeer());
    // The record already holds the "listen" that followed the drop, so the restart's own is the
    // second.
    ASSERT_TRUE(waitForSocketEvent("listen", 2));
    RawPushClient afterRestart;
    EXPECT_TRUE(connectAndLogIn(afterRestart));
    EXPECT_EQ(m_server->socketPort(), port);
}
