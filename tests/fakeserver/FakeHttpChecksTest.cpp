/*
 * Checks how the server judges signed HTTP requests. The fixture starts a small world and logs in,
 * request() then gives a correct request for a path, and each test sends it as it is or with one
 * thing spoilt. A refusal shows in two places: the reply, by default status 403 with "ok" 0, and
 * the recorded request, whose "checks" list names the fault. The record read is the latest one, so
 * it has to be examined before the next post.
 */
#include "support/ServerFixture.h"
#include "support/TestSigner.h"

#include <functional>

using fakeserver::Json;

namespace {

// Two servers whose pfid differs from the channel's "vkdev", a login that issues a token, a game path.
const Json kWorld = Json::parse(R"({"routes": [
    {"path": "/init", "reply": {"body": {"ok": 1, "server_list": [
        {"id": 1, "name": "One", "host": "{{http}}", "pfid": "srv"},
        {"id": 2, "name": "Two", "host": "{{http}}", "pfid": "srv2"}]}}},
    {"path": "/init/check_ver", "reply": {"body": {}}},
    {"path": "/login", "reply": {"body": {"ok": 1, "token": "tok-1", "data": {"reg": 0}, "userdata": {"uid": 42}}}},
    {"path": "/login/createrole", "reply": {"body": {"ok": 1}}},
    {"path": "/main/sync", "reply": {"body": {"ok": 1, "data": {"synced": true}}}},
    {"path": "/card/do_off", "onCheckFailure": {"body": {"ok": -7}}, "reply": {"body": {"ok": 1}}}
]})");

// Each test begins logged in: the routes must be up before logIn, and the login makes "tok-1" the
// issued token that later requests are compared with.
class FakeHttpChecks : public ServerFixture {
protected:
    void SetUp() override
    {
        start(kWorld);
        logIn();
    }
};

} // namespace

// A correct request gets the route's reply and leaves an empty "checks" list.
TEST_F(FakeHttpChecks, ACorrectlySignedRequestGetsItsEnvelope)
{
    const auto reply = post("/main/sync", request("/main/sync").body());
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(Json::parse(reply->body)["data"]["synced"], true);
    EXPECT_TRUE(lastRequestRecord()["checks"].empty()) << lastRequestRecord().dump();

    // sid and pfid have to change together, as the server compares _pfid with the list entry that
    // _sid names.
    GameRequest second = request("/main/sync");   // the second server, with its own pfid
    second.sid = "2";
    second.pfid = "srv2";
    EXPECT_EQ(post("/main/sync", second.body())->status, 200);
}

// Every case starts from a correct request and breaks one rule, so the recorded fault can be tied
// to that rule.
TEST_F(FakeHttpChecks, RefusesWhatTheGameServerWouldRefuse)
{
    struct Case {
        const char* what;
        std::function<std::string(GameRequest&)> body;
        const char* fault;
    };
    // Turns an edit of the request into a function that applies it and encodes the body. The edit
    // is captured by value because the returned lambda outlives the parameter.
    const auto spoilt = [](std::function<void(GameRequest&)> change) {
        return [change](GameRequest& r) {
            change(r);
            return r.body();
        };
    };
    // The signature is made with the channel's pfid, while the _pfid parameter carries the
    // server's own; swapping either one is a fault. Cases that set r.ak keep the time suffix
    // unless its absence is the point.
    const Case cases[] = {
        {"a wrong _ak", spoilt([](GameRequest& r) { r.ak = "deadbeef_" + r.time; }), "_ak does not match"},
        {"_ak over the server's pfid", spoilt([](GameRequest& r) { r.channelPfid = "srv"; }), "_ak does not match"},
        {"_ak over another path", spoilt([](GameRequest& r) {
             // A valid signature, but for /main/index, so replaying it on /main/sync must fail.
             r.ak = TestSigner::ak(r.token, kRequestSalt, "/main/index", r.time, "vkdev", r.sid);
         }), "_ak does not match"},
        {"_ak without time", spoilt([](GameRequest& r) { r.ak = "deadbeef"; }), "_ak carries no time"},
        {"_pfid of the channel", spoilt([](GameRequest& r) { r.pfid = "vkdev"; }), "_pfid is \"vkdev\""},
        {"an unknown server", spoilt([](GameRequest& r) { r.sid = "9"; }), "names no server"},
        {"_verr of the installed package", spoilt([](GameRequest& r) { r.verr = "8"; }), "_verr is \"8\""},
        {"a token not issued", spoilt([](GameRequest& r) { r.token = "tok-0"; }), "token is not the one issued"},
        {"common parameters out of order", [](GameRequest& r) {
             // The common parameters are a fixed block at the end of the body. Counting back from
             // the end finds _pfid and _sid however many caller parameters come before, and the
             // values stay correct so that only the order is wrong.
             auto pairs = r.pairs();
             std::swap(pairs[pairs.size() - 6], pairs[pairs.size() - 5]);   // _pfid and _sid
             return GameRequest::encode(pairs);
         }, "common parameters must end the body"},
        {"a caller parameter after them", [](GameRequest& r) { return r.body() + "&bid=5"; },
         "common parameters must end the body"},
        {"an unescaped value", [](GameRequest& r) { return "msg=hi there&" + r.body(); }, "form encoding"},
    };
    for (const auto& c : cases) {
        // A fresh request per case, because the edits change it in place.
        GameRequest r = request("/main/sync");
        const auto reply = post("/main/sync", c.body(r));
        ASSERT_TRUE(reply) << c.what;
        EXPECT_EQ(reply->status, 403) << c.what;
        EXPECT_EQ(Json::parse(reply->body)["ok"], 0) << c.what;
        EXPECT_TRUE(lastRequestFaultContains(c.fault)) << c.what << ": " << lastRequestRecord()["checks"].dump();
    }
}

// Both login paths require sc, which joins ten characters of an MD5 digest, the time and "_2". The
// request's other parameters are correct here, so sc alone decides between 200 and 403.
TEST_F(FakeHttpChecks, ChecksTheLoginSignatureOnTheLoginPaths)
{
    struct Case {
        const char* what;
        // Takes the request because the signature must use the time that the request itself
        // carries.
        std::function<std::string(const GameRequest&)> sc;
        int status;
    };
    const Case cases[] = {
        {"a correct sc", [](const GameRequest& r) { return TestSigner::sc(kUdid, "", r.time, kLoginSalt); }, 200},
        {"a wrong salt", [](const GameRequest& r) { return TestSigner::sc(kUdid, "", r.time, kRequestSalt); }, 403},
        {"counted from 0", [](const GameRequest& r) {
             // Builds sc by hand with the digest slice starting at zero-based offset 10, which
             // must be refused; the puid is empty and so adds nothing to the hashed text.
             return TestSigner::md5(kUdid + r.time + kLoginSalt).substr(10, 10) + "_" + r.time + "_2";
         }, 403},
        {"another device", [](const GameRequest& r) { return TestSigner::sc("udid-other", "", r.time, kLoginSalt); }, 403},
        {"without the suffix", [](const GameRequest& r) {
             // Ten digest characters, an underscore and a ten-digit time make 21, so the cut drops
             // just the "_2".
             return TestSigner::sc(kUdid, "", r.time, kLoginSalt).substr(0, 21);
         }, 403},
    };
    for (const char* path : {"/login", "/login/createrole"}) {
        for (const auto& c : cases) {
            GameRequest r = request(path);
            r.params = {{"nickname", "Ann"}, {"puid", ""}, {"udid", kUdid}, {"sc", c.sc(r)}};
            const auto reply = post(path, r.body());
            ASSERT_TRUE(reply) << path << " " << c.what;
            EXPECT_EQ(reply->status, c.status) << path << " " << c.what << ": " << lastRequestRecord()["checks"].dump();
        }
    }
}

// The version check is not signed: its sc is the fixed RSValue of the settings, compared as a
// whole, so one extra character is refused.
TEST_F(FakeHttpChecks, TheVersionCheckCarriesRSValue)
{
    EXPECT_EQ(post("/init/check_ver", "udid=x&sc=testRS&res_ver=7")->status, 200);
    EXPECT_EQ(post("/init/check_ver", "udid=x&sc=testRS2&res_ver=7")->status, 403);
    EXPECT_TRUE(lastRequestFaultContains("RSValue"));
}

// onCheckFailure replaces the default refusal, so the client sees status 200 with "ok" -7. The
// fault is still recorded, which is the way to tell this reply from a route's normal one.
TEST_F(FakeHttpChecks, ARouteCanChooseItsOwnFailure)
{
    GameRequest r = request("/card/do_off");
    r.ak = "deadbeef_" + r.time;
    const auto reply = post("/card/do_off", r.body());
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(Json::parse(reply->body)["ok"], -7);
    EXPECT_TRUE(lastRequestFaultContains("_ak does not match"));
}
