/*
 * Covers the channel bridge from three sides: its behaviour with and without a native channel, the
 * data it builds for payments and role reports, and a purchase against a fake server. SDKManager
 * is a shared instance that outlives a test, so the fixtures drop it before and after use, and a
 * native bridge has to be set before the next instance is made. Logout is judged by one shared log
 * of steps, and a purchase by the requests the server records together with the isPaying flag,
 * which holds back further taps until the payment ends.
 */
#include "app/core/state/AppGlobals.h"
#include "app/core/AppScene.h"
#include "app/core/BaseCtrl.h"
#include "app/core/channel/ChannelPayOrder.h"
#include "app/core/support/RecordingFrameServices.h"
#include "data/JsonRead.h"
#include "app/core/channel/RoleReport.h"
#include "app/core/channel/SDKManager.h"
#include "app/core/support/TestApp.h"
#include "app/core/support/TestCtrl.h"
#include "app/core/channel/support/FakeChannelNative.h"
#include "app/core/channel/support/RecordingSocket.h"
#include "app/core/channel/support/RecordingSteps.h"
#include "app/core/socket/support/LiveServer.h"
#include "harness/EngineHarness.h"
#include "platform/http/HttpClient.h"
#include "engine/core/NodeQuery.h"
#include "quillkit/alert/AlertView.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The channel bridge of a build, with the logout's outside steps and the
// socket seam recorded into one log.
class SDKManagerBridge : public ::testing::Test {
protected:
    SDKManagerBridge()
    {
        // Logout replaces the running scene, so there has to be one before any test begins.
        m_harness.runEmptyScene();
        // Drops an instance left by an earlier test, so that getInstance makes a new one under
        // this fixture's settings.
        SDKManager::dealloc();
        m_app.context().setSocket(std::make_shared<sdktest::RecordingSocket>(m_log));
        USER_DATA() = {{"uid", 42}, {"nickname", "Ann"}};
    }
    ~SDKManagerBridge() override
    {
        SDKManager::dealloc();
        // The bridge is static and would otherwise turn the next test's desktop channel into the
        // fake native one.
        SDKManager::setNativeBridge(nullptr);
    }

    // The instance, installed as the channel seam, with the recording steps.
    const std::shared_ptr<SDKManager>& sdk()
    {
        const auto& sdk = SDKManager::getInstance();
        // The steps pointer doubles as the sign that the instance is wired. A test that drops the
        // instance must reset m_steps too, or the new one would be left without recording steps
        // and would not be installed as the channel.
        if (!m_steps) {
            m_steps = std::make_shared<sdktest::RecordingSteps>(m_log);
            sdk->setLogoutSteps(m_steps);
            m_app.context().setChannel(sdk);
        }
        return sdk;
    }

    apptest::TestApp m_app;
    EngineHarness m_harness;
    // The socket and the logout steps write to the same log, which is what makes their order
    // relative to each other visible.
    std::vector<std::string> m_log;
    std::shared_ptr<sdktest::RecordingSteps> m_steps;
};

// The frame must come before "socket dealloc", since it needs the open socket, and the restart
// comes last.
const std::vector<std::string> kLogoutOrder{"frame 3 (uid)", "removeMainSceneData", "socket dealloc", "stopMusic",
                                            "newUpdateApp"};

TEST_F(SDKManagerBridge, OnTheDesktopIsTheDevelopmentChannelThatNeedsNoLogin)
{
    EXPECT_EQ(sdk()->pfid(), "vkdev");
    EXPECT_EQ(sdk()->chid(), "");
    EXPECT_TRUE(sdk()->isLoginSuccess());
    EXPECT_FALSE(sdk()->customExitAlert());

    // The expected log is the complete one, so an empty list states that nothing was called back
    // or recorded.
    struct Case {
        const char* name;
        std::function<void(SDKManager&, std::vector<std::string>&)> run;
        std::vector<std::string> log;
    };
    auto logout = kLogoutOrder;
    // On the desktop the caller's callback runs first, with an empty text, and the steps follow
    // it.
    logout.insert(logout.begin(), "logout ''");
    const Case cases[] = {
        {"login completes at once with no user info",
         [](SDKManager& s, auto& log) { s.login(nullptr, [&](const Json& info) { log.push_back("login " + info.dump()); }); },
         {"login null"}},
        {"no exit page: its callback runs at once",
         [](SDKManager& s, auto& log) { s.showCustomExitGameUI([&] { log.push_back("exit"); }); }, {"exit"}},
        {"the forum answers at once",
         [](SDKManager& s, auto& log) { s.openForum([&](const std::string& t) { log.push_back("forum '" + t + "'"); }); },
         {"forum ''"}},
        {"foreground, background and reports stay here",
         [](SDKManager& s, auto&) {
             s.enterForeground();
             s.enterBackground();
             s.submitUserInfo(3);
         },
         {}},
        {"logout answers, then goes back to start-up",
         [](SDKManager& s, auto& log) { s.logout([&](const std::string& t) { log.push_back("logout '" + t + "'"); }); },
         logout},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Log and user data start afresh for each case, so no case sees what the one before it
        // left.
        m_log.clear();
        USER_DATA() = {{"uid", 42}};
        c.run(*sdk(), m_log);
        EXPECT_EQ(m_log, c.log);
    }
    EXPECT_FALSE(has(USER_DATA(), "sdkUserInfo"));
}

TEST_F(SDKManagerBridge, LogoutRunsItsStepsInOrderAndShowsStartUp)
{
    // Called for its effect: it installs the channel that BaseCtrl::logout goes through.
    sdk();
    // Kept only to compare addresses. The scene may be gone after the logout, so the pointer must
    // not be followed.
    auto* oldScene = m_harness.scene();
    BaseCtrl::logout();   // the road's way out, through the channel seam
    EXPECT_EQ(m_log, kLogoutOrder) << "the frame goes out before the reset, the main scene's data after it";
    EXPECT_NE(m_harness.scene(), oldScene);
    ASSERT_NE(m_steps->layer, nullptr);
    EXPECT_EQ(m_steps->layer->getParent(), m_harness.scene());
    EXPECT_NE(dynamic_cast<AppScene*>(m_harness.scene()), nullptr);
}

// Only an answer that is a JSON object counts as a login: it is stored as the user info and its
// token is taken over. Text that does not parse reaches the completion as null. An array such as
// [1] is passed on as it is but stores nothing and leaves the login unsuccessful.
TEST_F(SDKManagerBridge, ANativeChannelMergesItsLoginAndHearsTheReports)
{
    struct Case {
        const char* answer;
        Json userInfo;
        std::string token;
        bool success;
        Json completion;
    };
    const Case cases[] = {
        {R"({"id":"u1","token":"t1","x":1})", {{"id", "u1"}, {"token", "t1"}, {"x", 1}}, "t1", true,
         {{"id", "u1"}, {"token", "t1"}, {"x", 1}}},
        {"oops", Json::object(), "", false, Json()},
        {"[1]", Json::object(), "", false, Json::array({1})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Each case needs a new instance made under its own bridge, so the old one and its steps
        // go before the bridge is set, and sdk() is called only after that.
        SDKManager::dealloc();
        m_steps.reset();
        auto native = std::make_shared<sdktest::FakeChannelNative>();
        native->loginAnswer = c.answer;
        SDKManager::setNativeBridge(native);
        EXPECT_EQ(sdk()->pfid(), "hw");
        EXPECT_EQ(sdk()->chid(), "c1");
        // Optional, so that a completion called with null can be told from one that was not called
        // at all.
        std::optional<Json> completion;
        sdk()->login(nullptr, [&](const Json& info) { completion = info; });
        EXPECT_EQ(completion, c.completion);
        EXPECT_EQ(USER_DATA()["sdkUserInfo"], c.userInfo);
        EXPECT_EQ(gameSys().token, c.token);
        EXPECT_EQ(sdk()->isLoginSuccess(), c.success);
        // Several calls to sdk() and a login still initialise the channel just once.
        EXPECT_EQ(native->calls, std::vector<std::string>{"initSdk"});
    }
    auto native = std::make_shared<sdktest::FakeChannelNative>();
    SDKManager::dealloc();
    m_steps.reset();
    SDKManager::setNativeBridge(native);
    USER_DATA() = {{"uid", 42}, {"nickname", "Ann"}};
    // The instance has to exist before the level changes, because it is what turns the change into
    // a report.
    sdk();
    m_app.state().updateCommondData({{"userdata", {{"v_level", 5}}}});   // a level change reports type 4
    sdk()->logout([&](const std::string&) { m_log.push_back("logout callback"); });
    // The three calls are initSdk, the level report and startLogout, in that order.
    ASSERT_EQ(native->calls.size(), 3u);
    // rfind with position 0 tests for a prefix. The rest of the text holds the role's fields and
    // is left open here.
    EXPECT_EQ(native->calls[1].rfind(R"(submitUserInfo 4 {"dataType":4,)", 0), 0u) << native->calls[1];
    EXPECT_EQ(native->calls[2], "startLogout");
    // The log holds the steps alone, so with a native channel the caller's own callback is not
    // run, unlike on the desktop.
    EXPECT_EQ(m_log, kLogoutOrder) << "the native logout's answer goes back to start-up";
}

// The product name falls back from "name" to "title" and then to 钻石x with the row's v_money3, so a
// bare row with 60 gives 钻石x60. The description falls back to 钻石 and the same amount, or to 钻石
// alone without one. A missing price becomes 1. coinNum is the player's own v_money3 and not the
// row's, so the bare row has 60 in v_money3 but 0 in coinNum.
TEST(SDKManagerPayOrder, FillsThePlayerAndTheProductWithTheirFallbacks)
{
    apptest::TestApp app;
    gameSys().token = "TOK";
    struct Case {
        const char* name;
        Json user;
        Json product;
        Json expected;   // fields that must have these values
    };
    const Case cases[] = {
        {"a bare row with a price", Json::object(), {{"price", 6}, {"v_money3", 60}},
         {{"productName", "钻石x60"}, {"productDesc", "钻石60"}, {"price", 6}, {"productId", ""}, {"coinNum", 0},
          {"serverId", "0"}, {"serverName", ""}, {"roleId", ""}, {"roleName", ""}, {"roleLevel", 0}, {"vip", "0"},
          {"v_money3", 60}}},
        {"a row with a title and no price", Json::object(), {{"title", "T"}, {"webpay", "http://x"}},
         {{"productName", "T"}, {"productDesc", "钻石"}, {"price", 1}, {"webpay", "http://x"}}},
        {"a full row and player",
         {{"uid", 42}, {"nickname", "Ann"}, {"v_level", 9}, {"vip", 2}, {"v_money3", 70},
          {"server", {{"real_id", 5}, {"name", "S5"}}}},
         {{"name", "Pack"}, {"title", "T"}, {"des", "D"}, {"pid", "p1"}, {"price", 30}, {"outorderid", "g1"}},
         {{"productName", "Pack"}, {"productDesc", "D"}, {"productId", "p1"}, {"price", 30}, {"coinNum", 70},
          {"serverId", "5"}, {"serverName", "S5"}, {"roleId", "42"}, {"roleName", "Ann"}, {"roleLevel", 9},
          {"vip", 2}, {"outorderid", "g1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        USER_DATA() = c.user;
        const Json order = ChannelPayOrder::build(c.product, "vkdev");
        // Only the fields named in the case are compared here; the ones below must be the same in
        // every order.
        for (const auto& [key, value] : c.expected.items())
            EXPECT_EQ(order[key], value) << key;
        EXPECT_EQ(order["ratio"], 10);
        EXPECT_EQ(order["buyNum"], 1);
        EXPECT_EQ(order["pfid"], "vkdev");
        EXPECT_FALSE(order.contains("token")) << "no login token goes to third-party code";
    }
}

// The report is compared as a whole, so an additional field would fail as well. Types matter too:
// a missing level is the text "0" while a known one stays the number 9, and a creation time given
// as text comes out as a number. The server id is taken from "real_id".
TEST(SDKManagerRoleReport, CarriesTheRoleWithItsDefaults)
{
    apptest::TestApp app;
    struct Case {
        Json user;
        std::string token;
        Json expected;
    };
    const Case cases[] = {
        {Json::object(), "",
         {{"dataType", 2}, {"serverId", 0}, {"serverName", ""}, {"roleId", ""}, {"roleName", ""}, {"roleLevel", "0"},
          {"moneyNum", 0}, {"token", ""}, {"roleCTime", 0}}},
        {{{"uid", 42}, {"nickname", "Ann"}, {"v_level", 9}, {"v_money3", 70}, {"roleCTime", "1600000000"},
          {"server", {{"real_id", 5}, {"name", "S5"}}}},
         "TOK",
         {{"dataType", 2}, {"serverId", 5}, {"serverName", "S5"}, {"roleId", "42"}, {"roleName", "Ann"},
          {"roleLevel", 9}, {"moneyNum", 70}, {"token", "TOK"}, {"roleCTime", 1600000000}}},
    };
    for (const auto& c : cases) {
        USER_DATA() = c.user;
        gameSys().token = c.token;
        EXPECT_EQ(RoleReport::build(2), c.expected);
    }
}

// A purchase against the fake server's order path, from the main scene.
class SDKManagerPay : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_harness.runEmptyScene();
        m_app.context().attach(m_harness.runtime());
        m_app.context().setFrame(m_frame);
        // The first route answers with order ORD7 after 0.1 seconds and then with a refusal. The
        // others are picked by goods_id and give the ways an order can fail: refused, closed
        // without an answer, cut-off JSON and a code of -8.
        m_server = sockettest::LiveServer::start("pay.json", fakeserver::Json::parse(R"({
            "routes": [{"path": "/pay/createorderid", "replies": [
                {"delay": 0.1, "body": {"ok": 1, "data": {"orderid": "ORD7"}}},
                {"body": {"ok": 0, "msg": {"type": 1, "content": "sold out"}}}]},
                {"path": "/pay/createorderid", "params": {"goods_id": "refused"}, "reply": {"body": {"ok": 0}}},
                {"path": "/pay/createorderid", "params": {"goods_id": "unanswered"}, "reply": {"close": true}},
                {"path": "/pay/createorderid", "params": {"goods_id": "undecodable"}, "reply": {"raw": "{\"ok\":1,"}},
                {"path": "/pay/createorderid", "params": {"goods_id": "opens"}, "reply": {"body": {"ok": -8}}}]})"));
        // The port is known only once the server runs, so the host is filled in after the start.
        USER_DATA()["server"] = {{"host", "127.0.0.1:" + std::to_string(m_server->httpPort())}, {"id", 3}};
        gameSys().token = "TOK";
        m_mainScene = BaseCtrl::create<apptest::TestCtrl>();
        m_harness.scene()->addChild(m_mainScene);
        m_frame->setMainScene(m_mainScene);
        // A new instance brings no payment under way and no order id from an earlier test.
        SDKManager::dealloc();
        m_app.context().setChannel(SDKManager::getInstance());   // signs with the channel's pfid
    }
    void TearDown() override
    {
        // The client's requests are ended first, while the server they talk to is still there.
        m_app.context().http().shutdown();
        m_server->stop();
        SDKManager::dealloc();
    }

    bool pumpUntil(const std::function<bool()>& done) { return sockettest::LiveServer::pumpUntil(m_harness, done); }
    [[nodiscard]] size_t ordersSent() const { return m_server->recorder().entries("request").size(); }
    // The retry dialog of an order that got no answer; null when none is open.
    [[nodiscard]] AlertView* retryDialog() const
    {
        // The class name is compared as text, and only a match makes the static_cast below valid.
        // The type check then leaves out alerts that are not dialogs.
        for (auto* node : engine::NodeQuery::findAll(*m_harness.scene(), [](const engine::Node& n) {
                 return std::string_view(n.className()) == "AlertView";
             }))
            if (auto* view = static_cast<AlertView*>(node); view->type == AlertView::kDialog)
                return view;
        return nullptr;
    }
    void decline(const AlertView& dialog)
    {
        // The second button is the one that declines. Both touches land on its centre, so they
        // count as one tap, and at() throws if the dialog has fewer than two buttons.
        const engine::Rect box = dialog.getButtons().at(1)->getWorldBoundingBox();
        m_harness.runtime().handleTouch(engine::TouchPhase::Began, {box.midX(), box.midY()});
        m_harness.runtime().handleTouch(engine::TouchPhase::Ended, {box.midX(), box.midY()});
    }

    apptest::TestApp m_app;
    EngineHarness m_harness;
    std::shared_ptr<apptest::RecordingFrameServices> m_frame = std::make_shared<apptest::RecordingFrameServices>();
    std::unique_ptr<fakeserver::FakeServer> m_server;
    std::shared_ptr<apptest::TestCtrl> m_mainScene;
};

// payProduct takes a callback for the result and one for the order being made. Without a native
// channel the order is still made, and the result is then an empty text.
TEST_F(SDKManagerPay, MakesTheOrderOnceThenReportsNoPlatform)
{
    const Json row = {{"outorderid", "g1"}, {"pid", "p1"}, {"price", 6}, {"name", "Pack"}};
    std::vector<std::string> results;
    int orders = 0;
    const auto pay = [&] {
        SDKManager::getInstance()->payProduct(row, [&](const std::string& r) { results.push_back(r); }, [&] { ++orders; });
    };
    const auto requests = [&] { return m_server->recorder().entries("request").size(); };
    pay();
    pay();   // a second tap while the order is under way
    ASSERT_TRUE(pumpUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<std::string>{""});
    EXPECT_EQ(orders, 1);
    EXPECT_EQ(SDKManager::getInstance()->targetOrderID(), "ORD7");
    // Two taps, one request: the second was dropped because the first had not ended.
    ASSERT_EQ(requests(), 1u);
    const Json request = m_server->recorder().entries("request").front();
    EXPECT_EQ(request["path"], "/pay/createorderid");
    EXPECT_TRUE(request["checks"].empty()) << request["checks"].dump();
    const Json params = request["params"];
    // The fields are checked by position, so their order in the request is part of what is fixed
    // here.
    EXPECT_EQ(params[0], Json::array({"goods_id", "g1"}));
    EXPECT_EQ(params[1], Json::array({"pid", "p1"}));
    EXPECT_EQ(params[2], Json::array({"price", "6"}));

    pay();   // refused by the server: no result, and the player may try again
    // A refusal runs neither callback, so the flag is the only sign that the payment has ended.
    ASSERT_TRUE(pumpUntil([&] { return !SDKManager::getInstance()->isPaying(); }));
    EXPECT_EQ(requests(), 2u);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(orders, 1);
    pay();
    // The flag goes up within the call itself, before any answer, which is what stops a quick
    // second tap.
    EXPECT_TRUE(SDKManager::getInstance()->isPaying());
    ASSERT_TRUE(pumpUntil([&] { return !SDKManager::getInstance()->isPaying(); }));
    EXPECT_EQ(requests(), 3u);
}

// The row's outorderid is sent as goods_id and so chooses the server's way of failing. In each
// case two quick taps must send one order, no callback may run, and a tap after the end must send
// again.
TEST_F(SDKManagerPay, AnOrderThatEndsWithoutPayingFreesTheNextPayment)
{
    struct Case {
        const char* goods;
        bool declineRetry;
    };
    const Case cases[] = {{"refused", false}, {"unanswered", true}, {"undecodable", false}, {"opens", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goods);
        const Json row = {{"outorderid", c.goods}, {"pid", "p1"}, {"price", 6}};
        int calls = 0;
        const auto pay = [&] {
            SDKManager::getInstance()->payProduct(row, [&](const std::string&) { ++calls; }, [&] { ++calls; });
        };
        const size_t before = ordersSent();
        pay();
        pay();   // a second tap while the order is under way
        // Only the closed connection leads to a dialog. The payment stays open while it is shown,
        // because a retry would carry the same order on.
        if (c.declineRetry) {
            ASSERT_TRUE(pumpUntil([&] { return retryDialog() != nullptr; }));
            EXPECT_TRUE(SDKManager::getInstance()->isPaying()) << "the retry still belongs to this payment";
            decline(*retryDialog());
            // The old dialog has to be gone, or the search after the next payment could find it
            // instead of the new one.
            ASSERT_TRUE(pumpUntil([&] { return retryDialog() == nullptr; })) << "the dialog closes";
        }
        ASSERT_TRUE(pumpUntil([&] { return !SDKManager::getInstance()->isPaying(); }));
        EXPECT_EQ(ordersSent(), before + 1);
        EXPECT_EQ(calls, 0) << "a failed order calls neither callback";
        pay();
        // Paying only starts the request; it reaches the server while the loop is pumped, so the
        // count has not moved yet.
        EXPECT_EQ(ordersSent(), before + 1);
        ASSERT_TRUE(pumpUntil([&] { return ordersSent() == before + 2; })) << "a later tap sends";
        if (c.declineRetry) {
            ASSERT_TRUE(pumpUntil([&] { return retryDialog() != nullptr; }));
            decline(*retryDialog());
        }
        // The second payment must end within this pass, since its callbacks refer to the counter
        // declared in it.
        ASSERT_TRUE(pumpUntil([&] { return !SDKManager::getInstance()->isPaying(); }));
        m_harness.runtime().step(0.5);
    }
}

// With a native channel the payment does not end when the order is made but when the channel
// reports its result.
TEST_F(SDKManagerPay, AChannelPaymentHoldsTheNextUntilItsResultAndGetsNoToken)
{
    auto native = std::make_shared<sdktest::FakeChannelNative>();
    // The context still holds the instance from SetUp, so the requests are signed through that one
    // while the payments go through the new one.
    SDKManager::dealloc();
    SDKManager::setNativeBridge(native);   // requests stay signed with the development channel
    std::vector<std::string> results;
    const Json row = {{"outorderid", "g1"}, {"pid", "p1"}};   // no price
    const auto pay = [&] {
        // The order callback is left empty, and the payment must go through without it.
        SDKManager::getInstance()->payProduct(row, [&](const std::string& r) { results.push_back(r); }, {});
    };
    pay();
    // The fake sets payResult when it is handed the order, so a value here means the order has
    // reached the channel.
    ASSERT_TRUE(pumpUntil([&] { return native->payResult != nullptr; }));
    const Json order = Json::parse(native->calls.back());
    EXPECT_FALSE(order.contains("token"));
    EXPECT_EQ(order["price"], 1) << "the platform gets 1 without a price";
    EXPECT_EQ(order["orderID"], "ORD7");
    const Json params = m_server->recorder().entries("request").front()["params"];
    EXPECT_EQ(params[0], Json::array({"goods_id", "g1"}));
    EXPECT_EQ(params[1], Json::array({"pid", "p1"}));
    // The default price of 1 is only for the channel. The request to the server leaves the field
    // out, so the third parameter is something else.
    EXPECT_NE(params[2][0], "price") << "the order carries the row's own price, here none";

    EXPECT_TRUE(SDKManager::getInstance()->isPaying()) << "the channel is still paying";
    pay();
    // Gives a wrongly accepted second tap time to send its request before the count is checked.
    m_harness.runtime().step(0.5);
    EXPECT_EQ(ordersSent(), 1u);
    // The channel's text is passed on unchanged, and the same call frees the next payment, with no
    // frame in between.
    native->payResult("1");
    EXPECT_EQ(results, std::vector<std::string>{"1"});
    EXPECT_FALSE(SDKManager::getInstance()->isPaying());
    // This fixture's TearDown drops the instance but not the static bridge, so the test has to
    // clear it.
    SDKManager::setNativeBridge(nullptr);
}

}  // namespace
