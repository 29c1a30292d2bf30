/*
 * Runs a real FakeServer on the demo cases and walks through it over HTTP and the push socket. The
 * fixture loads the same settings file as the server, so both sides work from the same salts.
 * Requests go through post, which checks the HTTP status; game adds the signed common parameters,
 * and logIn keeps the token that later game calls send. Each walk therefore fetches the server
 * list first, logs in to one entry of it, and only then calls game paths.
 */
#include "support/GameRequest.h"
#include "support/RawPushClient.h"
#include "support/TestSigner.h"

#include "FakeServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <ctime>

using fakeserver::Json;

namespace {

// The demo world under the client's own development settings, walked as a correct client would.
class FakeDemoWorld : public ::testing::Test {
protected:
    // The server must be started before a test asks for its ports. The settings are loaded a
    // second time here because the test signs its requests itself.
    void SetUp() override
    {
        fakeserver::FakeServerConfig config;
        config.casesDir = CLIENT_SOURCE_DIR "/tools/fakeserver/cases/demo";
        config.settingsFile = CLIENT_SOURCE_DIR "/res/config/client.json";
        m_settings = fakeserver::Settings::load(config.settingsFile);
        m_server = std::make_unique<fakeserver::FakeServer>(config);
        m_server->start();
        m_time = std::to_string(std::time(nullptr));
    }

    // Uses EXPECT rather than ASSERT, because gtest's fatal assertions can only return from void
    // functions. A request without an answer is reported and gives a null Json; a body that is not
    // JSON makes parse throw, which fails the test.
    Json post(const std::string& path, const std::string& body, int status = 200)
    {
        httplib::Client client("127.0.0.1", m_server->httpPort());
        const auto reply = client.Post(path.c_str(), body, "application/x-www-form-urlencoded");
        EXPECT_TRUE(reply) << path;
        if (!reply)
            return Json();
        EXPECT_EQ(reply->status, status) << path << ": " << reply->body;
        return Json::parse(reply->body);
    }

    // Builds a signed request for one entry of the server list. _pfid and _sid come from that
    // entry, not from the channel, and before logIn the token is empty.
    Json game(const std::string& path, const GameRequest::Pairs& params, const Json& server)
    {
        GameRequest request;
        request.path = path;
        request.params = params;
        request.token = m_token;
        request.pfid = server["pfid"].get<std::string>();
        request.sid = std::to_string(server["id"].get<int>());
        request.verb = m_settings.buildVersion.value_or("");
        request.time = m_time;
        request.requestSalt = m_settings.requestSalt;
        return post(path, request.body());
    }

    // The signature sc covers the same udid, empty puid and time that the request carries, so
    // these must change together. The token from the reply is stored for the following game calls;
    // a reply without one leaves it empty.
    Json logIn(const Json& server)
    {
        const std::string sc = TestSigner::sc("udid-demo", "", m_time, m_settings.loginSalt);
        Json reply = game("/login", {{"ver", "1.0.6"}, {"puid", ""}, {"udid", "udid-demo"}, {"sc", sc}}, server);
        m_token = reply.value("token", "");
        return reply;
    }

    fakeserver::Settings m_settings;
    std::unique_ptr<fakeserver::FakeServer> m_server;
    // Taken once in SetUp, so sc and the request signature share one time.
    std::string m_time;
    std::string m_token;
};

} // namespace

// Follows a known account from the update check through the server list and login to an accepted
// push connection.
TEST_F(FakeDemoWorld, AReturningPlayerReachesTheGameAndThePushSocket)
{
    const Json check = post("/init/check_ver", GameRequest::encode({{"udid", "udid-demo"}, {"sc", m_settings.rsValue},
                                                                    {"res_ver", "7"}}));
    // The update address must start with this server's own host and port. Cutting that prefix off
    // leaves the path to download.
    const std::string url = check["system"]["res"]["new_res"][0]["update_url"];
    const std::string prefix = "http://127.0.0.1:" + std::to_string(m_server->httpPort());
    ASSERT_EQ(url.substr(0, prefix.size()), prefix);
    httplib::Client files("127.0.0.1", m_server->httpPort());
    const auto package = files.Get(url.substr(prefix.size()).c_str());
    ASSERT_TRUE(package);
    // Zip archives begin with the letters PK, so this tells a real package from an error page.
    EXPECT_EQ(package->body.substr(0, 2), "PK");
    // Version 8 is current, and the answer to that is an empty object rather than an empty list of
    // updates.
    EXPECT_EQ(post("/init/check_ver", GameRequest::encode({{"sc", m_settings.rsValue}, {"res_ver", "8"}})), Json::object());

    const Json list = post("/init", GameRequest::encode({{"udid", "udid-demo"}, {"pfid", "vkdev"}}));
    ASSERT_EQ(list["server_list"].size(), 4u);
    for (const auto& server : list["server_list"])
        EXPECT_NE(server["pfid"], m_settings.channelPfid) << "a pfid swap must show";
    const Json server = list["server_list"][0];

    const Json login = logIn(server);
    // reg is 0 for an account that already has a role; the fourth server in the next test gives 1.
    EXPECT_EQ(login["data"]["reg"], 0);
    EXPECT_EQ(login["team"].size(), 8u);
    const Json& user = login["userdata"];
    EXPECT_EQ(user["socket_port"], m_server->socketPort());
    for (const char* path : {"/main/sync", "/game/stage_normal_list", "/message", "/room/log"})
        EXPECT_EQ(game(path, {}, server)["ok"], 1) << path;

    RawPushClient socket;
    ASSERT_TRUE(socket.connect(user["socket_port"].get<int>()));
    // The socket login repeats values from the HTTP login reply, with the uid turned from a number
    // into text. The key "Verison" is spelt as the protocol has it.
    Json body{{"UserData", {{"nickname", user["nickname"]}, {"level", user["v_level"]}, {"sign", user["sign"]},
                            {"face", user["face"]}, {"guild_id", user["guild_id"]}, {"skin", user["skin"]}}},
              {"Uid", std::to_string(user["uid"].get<int>())}, {"Token", m_token}, {"ServerID", "1"},
              {"Verison", "1.0.6_7"}, {"time", std::time(nullptr)}, {"sid", "1"}};
    // A login goes out as frame type 1 and is answered with type 2.
    socket.sendFrame(1, body.dump());
    const auto accept = socket.readFrame();
    ASSERT_TRUE(accept);
    EXPECT_EQ(accept->type, 2u);
    EXPECT_EQ(Json::parse(accept->body)["ok"], 1);
    // A check can fail without showing in the reply, so the recorder is read as well: no entry of
    // the whole walk may carry a fault. Entries without a "checks" list count as having none.
    for (const auto& entry : m_server->recorder().entries())
        EXPECT_TRUE(entry.value("checks", Json::array()).empty()) << entry.dump();
}

// On the entry at index 3 the account has no role yet, so reg is 1. The login still issues a
// token, which the two calls before the role exists already need.
TEST_F(FakeDemoWorld, ANewAccountCreatesItsRoleOnTheFourthServer)
{
    const Json server = post("/init", "udid=udid-demo")["server_list"][3];
    EXPECT_EQ(logIn(server)["data"]["reg"], 1);
    EXPECT_FALSE(m_token.empty());
    EXPECT_EQ(game("/login/randname", {}, server)["data"]["nickname"], "Swift Lantern");
    const std::string sc = TestSigner::sc("udid-demo", "", m_time, m_settings.loginSalt);
    // Creating a role is signed with sc just like a login. The space in the nickname has to be
    // escaped in the body.
    const Json created = game("/login/createrole", {{"nickname", "Ann B"}, {"cid", "325"}, {"puid", ""},
                                                    {"udid", "udid-demo"}, {"sc", sc}}, server);
    EXPECT_EQ(created["ok"], 1);
    EXPECT_EQ(created["team"].size(), 8u);
}
