/*
 * Runs a client controller's requests against a scripted local server and checks what the replies
 * set off: callbacks, popups, dialogs, merged user data, logouts, the waiting indicator and the
 * dropping of repeats. The fixture starts the server, points the client's user data at it and puts
 * a test controller on the running scene; a test then sends to a path and steps frames until the
 * awaited effect shows. Two clocks are at work: replies arrive in real time, while timers move
 * with the time given to each step. Results are read from recording services placed in the app
 * context, from the server's recorder and from the scene tree.
 */
#include "app/battle/FightCtrl.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/AppScene.h"
#include "app/core/channel/LoggedChannelService.h"
#include "app/core/support/RecordingFrameServices.h"
#include "data/JsonRead.h"
#include "app/core/state/LangCN.h"
#include "app/battle/FightCtrl.h"
#include "app/core/popups/PopupRequestGuard.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/support/RecordingServerPopups.h"
#include "app/core/socket/LoggedSocketService.h"
#include "app/core/support/TestApp.h"
#include "app/core/support/TestServer.h"
#include "app/core/support/DetachedCtrl.h"
#include "app/core/support/TestCtrl.h"
#include "engine/core/Runtime.h"
#include "engine/core/NodeQuery.h"
#include "engine/events/TouchListener.h"
#include "engine/render/NullRenderer.h"
#include "platform/browser/Browser.h"
#include "platform/http/HttpClient.h"
#include "quillkit/alert/AlertView.h"
#include "quillkit/ui/UIButton.h"

#include "FakeServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

// One frame at 60 per second, in seconds, so an advance of one second takes about 60 steps.
constexpr float kFrame = 1.0f / 60;

// The scripted replies, one route per case.
const char* const kRoutes = R"([
  {"path": "/t/ok", "reply": {"body": {"ok": 1}}},
  {"path": "/t/okdata", "reply": {"body": {"ok": 1, "data": {"x": 5}}}},
  {"path": "/t/fail3", "reply": {"body": {"ok": 3, "msg_pop": {"type": 1, "content": "first"},
                                          "msg": {"type": 1, "content": "second"}}}},
  {"path": "/t/500json", "reply": {"status": 500, "body": {"ok": 1, "data": {"y": 1}}}},
  {"path": "/t/500empty", "replies": [{"status": 500, "raw": ""}, {"body": {"ok": 1, "data": {"retried": 1}}}]},
  {"path": "/t/list", "reply": {"raw": "[1]"}},
  {"path": "/t/junk", "reply": {"raw": "x"}},
  {"path": "/t/fight", "reply": {"body": {"ok": 1, "fight": {"steps": []}, "msg": {"type": 1, "content": "m"},
                                          "award": {"type": 2, "list": []}, "msg_fight_end": {"type": 1},
                                          "data": {"f": 1}}}},
  {"path": "/t/late", "reply": {"delay": 0.05, "body": {"ok": 1, "userdata": {"nickname": "late"},
                                                        "msg": {"type": 1}}}},
  {"path": "/t/m6", "reply": {"body": {"ok": -6}}},
  {"path": "/t/m7", "reply": {"body": {"ok": -7}}},
  {"path": "/t/update", "reply": {"body": {"ok": -2}}},
  {"path": "/t/quit", "reply": {"body": {"ok": 10}}},
  {"path": "/t/url", "reply": {"body": {"ok": -8, "data": {"url": "http://example.test/page"}}}},
  {"path": "/t/slow", "reply": {"delay": 0.4, "body": {"ok": 1}}},
  {"path": "/t/slower", "reply": {"delay": 0.8, "body": {"ok": 1}}},
  {"path": "/t/echo", "reply": {"body": {"ok": 1}}},
  {"path": "/t/close", "reply": {"close": true}},
  {"path": "/t/m6table", "reply": {"body": {"ok": -6, "data": {"msg": {"content": {"a": ["1"]}, "name": 5}}}}}
])";

// Replies no record ever looks like: nesting far past any record's depth, and a
// NUL byte that would hide what follows it from the parser.
fakeserver::Json hostileRoutes()
{
    using namespace std::string_literals;
    // The brackets balance, so the text is well-formed JSON and just its depth of 200000 levels is
    // unusual.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    // Starts like a good reply with ok 1 and userdata, so a client that did decode it would merge
    // a nickname.
    std::string deepObject = R"({"ok":1,"userdata":)";
    for (int i = 0; i < 5000; ++i)
        deepObject += R"({"nickname":)";
    // Closes the 5000 nested nickname objects and then the outer one.
    deepObject += R"("deep")" + std::string(5000, '}') + "}";
    // The s suffix makes the left part a std::string, so adding '\0' appends a real byte; on a
    // plain literal it would be pointer arithmetic. A parser that stops at the NUL would see a
    // complete reply and merge the nickname "hidden".
    const std::string nul = R"({"ok":1,"userdata":{"nickname":"hidden"}})"s + '\0' + R"({"ok":0})";
    fakeserver::Json routes = fakeserver::Json::array();
    for (const auto& [path, raw] : {std::pair{"/t/deep", deep}, {"/t/deepobject", deepObject}, {"/t/nul", nul}})
        routes.push_back({{"path", path}, {"reply", {{"raw", raw}}}});
    return routes;
}

fakeserver::Json routes()
{
    fakeserver::Json all = fakeserver::Json::parse(kRoutes);
    // The range-for keeps the returned temporary alive for the whole loop, so its elements can be
    // moved out.
    for (auto& route : hostileRoutes())
        all.push_back(std::move(route));
    return all;
}

// A running client core against the fake server: the engine on the null
// renderer, a chosen server, and a test controller in an indicator scene.
class AppRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_runtime = std::make_unique<engine::Runtime>(std::make_unique<engine::NullRenderer>(), engine::Size{750, 1334});
        m_app.context().attach(*m_runtime);
        m_app.context().setChannel(m_channel);
        m_app.context().setFrame(m_frame);
        m_app.context().setServerPopups(m_serverPopups);
        // Stands in for the browser launch: keeps the last argument of the command, which the
        // /t/url test expects to be the page address, and reports success.
        m_app.context().setBrowser(std::make_unique<platform::Browser>([this](const std::vector<std::string>& argv) {
            m_opened.push_back(argv.back());
            return true;
        }));
        m_channel->setIds("vkdev", "chid9");

        m_server = apptest::startTestServer("road.json", routes());

        // The port is known once the server runs, so this has to follow its start. The id and pfid
        // here come back in request bodies as _sid=3 and _pfid=p9, and the token below as
        // token=TOK.
        USER_DATA()["server"] = {{"host", "127.0.0.1:" + std::to_string(m_server->httpPort())},
                                 {"id", 3},
                                 {"pfid", "p9"}};
        gameSys().token = "TOK";
        m_ctrl = BaseCtrl::create<apptest::TestCtrl>();
        m_scene = createScene(m_ctrl);
        m_runtime->runWithScene(m_scene);
    }

    void TearDown() override
    {
        m_app.context().http().shutdown();   // closes the kept-alive connections before the server waits on them
        m_server->stop();
        // The controller and the scene go before the runtime that ran them. A test may have reset
        // m_ctrl already; resetting an empty pointer does nothing.
        m_ctrl.reset();
        m_scene.reset();
        m_runtime.reset();
    }

    // Moves frames of `dt` until `done` holds; the wall-clock bound only stops a broken test.
    bool pumpUntil(const std::function<bool()>& done, float dt = 0)
    {
        // With the default dt of 0 the frames carry no game time, so replies are taken while game
        // timers stand still. The condition is tested before the first step, so one that already
        // holds returns true without stepping.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!done()) {
            // A timeout gives false and fails nothing by itself, so callers wrap the call in
            // ASSERT_TRUE or EXPECT_TRUE.
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            m_runtime->step(dt);
            // Gives the server real time to answer and keeps the loop from spinning at full load.
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    void advance(float seconds)
    {
        // Rounds up to whole frames: 0.01 s still takes one step of about 0.017 s. There is no
        // sleep here, so a delayed reply can stay far off in real time while game time runs ahead.
        for (float t = 0; t < seconds; t += kFrame)
            m_runtime->step(kFrame);
    }

    // Sends and waits until the client has taken the answer.
    struct Outcome {
        // An empty optional means the callback did not run; a held null Json means it ran and was
        // handed nothing.
        std::optional<Json> success;
        std::optional<Json> failure;
    };
    Outcome send(const std::string& path, const std::optional<Json>& params = {}, bool withFailure = true)
    {
        // Shared with the callbacks, so one that runs after a timed-out wait still writes to live
        // memory. The caller gets a copy, which later replies do not change.
        auto outcome = std::make_shared<Outcome>();
        const std::size_t before = m_server->recorder().entries("request").size();
        // Without withFailure an empty function is passed, so a failing reply has no callback to
        // go to.
        m_ctrl->sendRequest(
            path, [outcome](const Json& payload) { outcome->success = payload; }, params,
            withFailure ? BaseCtrl::FailureCallback([outcome](const Json& reply) { outcome->failure = reply; })
                        : BaseCtrl::FailureCallback());
        // Both halves are needed: the count shows that this request reached the server, and zero
        // in flight that the client has taken the answer. A request that is not sent at all would
        // run into the timeout here.
        EXPECT_TRUE(pumpUntil([&] {
            return m_server->recorder().entries("request").size() > before &&
                   m_app.context().http().inFlightCount() == 0;
        })) << path;
        return *outcome;
    }

    // Needs at least one recorded request, as it reads the newest entry.
    [[nodiscard]] Json lastRequest() const { return m_server->recorder().entries("request").back(); }

    // The alert views of one kind on the running scene, oldest first.
    [[nodiscard]] std::vector<AlertView*> alerts(int type) const
    {
        // Looks in the running scene alone, so views on a scene beneath a pushed one are not
        // found. The pointers do not own the views: fetch them again after a press or step that
        // may close a dialog.
        std::vector<AlertView*> found;
        for (auto* node : engine::NodeQuery::findAll(*m_runtime->getRunningScene(), [](const engine::Node& n) {
                 return std::string_view(n.className()) == "AlertView";
             }))
            if (auto* view = static_cast<AlertView*>(node); view->type == type)
                found.push_back(view);
        return found;
    }
    [[nodiscard]] std::vector<AlertView*> openDialogs() const { return alerts(AlertView::kDialog); }
    [[nodiscard]] std::vector<std::string> toasts() const
    {
        std::vector<std::string> texts;
        for (const auto* view : alerts(AlertView::kTextToast))
            texts.push_back(view->dumpText());
        return texts;
    }
    [[nodiscard]] static std::vector<std::string> captions(const AlertView& dialog)
    {
        // Keeps the button order, so an index here is the index press takes; in the retry dialog 0
        // sends again and 1 declines. Each button must hold a Label, since the result is
        // dereferenced unchecked.
        std::vector<std::string> texts;
        for (const auto& button : dialog.getButtons())
            texts.push_back(engine::NodeQuery::findByClass(*button, "Label")->dumpText());
        return texts;
    }
    // Taps a dialog button through the dispatcher and lets its click delay pass.
    void press(const AlertView& dialog, std::size_t index)
    {
        // Touches the middle of the button. The click may close the dialog, so the caller should
        // not use its reference after this returns.
        const engine::Rect box = dialog.getButtons().at(index)->getWorldBoundingBox();
        m_runtime->handleTouch(engine::TouchPhase::Began, {box.midX(), box.midY()});
        m_runtime->handleTouch(engine::TouchPhase::Ended, {box.midX(), box.midY()});
        // Twice the click delay, so the button's action has run on return and callers can check
        // its effect at once.
        advance(2 * UIButton::kPressDuration);
    }

    // Declared first, so it is destroyed after the members below.
    apptest::TestApp m_app;
    std::unique_ptr<engine::Runtime> m_runtime;
    std::unique_ptr<fakeserver::FakeServer> m_server;
    // gtest builds a new fixture object for each test, so the recorded calls and counts start
    // empty.
    std::shared_ptr<LoggedChannelService> m_channel = std::make_shared<LoggedChannelService>();
    std::shared_ptr<apptest::RecordingFrameServices> m_frame = std::make_shared<apptest::RecordingFrameServices>();
    std::shared_ptr<apptest::RecordingServerPopups> m_serverPopups = std::make_shared<apptest::RecordingServerPopups>();
    std::vector<std::string> m_opened;
    std::shared_ptr<apptest::TestCtrl> m_ctrl;
    std::shared_ptr<AppScene> m_scene;
};

TEST_F(AppRoad, BodiesEndWithTheSignedCommonParametersInOrder)
{
    struct Case {
        std::optional<Json> params;
        std::string bodyStart;
        std::vector<std::string> keys;
    };
    const std::vector<std::string> common{"token", "_pfid", "_sid", "_verb", "_verr", "_ak", "_chid"};
    // An empty object and no parameters differ by one character: the object leaves the joining &
    // at the start of the body. A null member is left out, and & and = inside a value are
    // percent-encoded so that it stays one parameter.
    const Case cases[] = {
        {Json{{"bid", 5}}, "bid=5&token=TOK&_pfid=p9&_sid=3&_verb=&_verr=7&_ak=", {"bid"}},
        {Json::object(), "&token=TOK&_pfid=p9&", {}},
        {std::nullopt, "token=TOK&_pfid=p9&", {}},
        {Json{{"name", "a&b=c"}, {"skip", nullptr}}, "name=a%26b%3Dc&token=", {"name"}},
    };
    for (const auto& c : cases) {
        send("/t/echo", c.params);
        const Json request = lastRequest();
        const std::string body = request["body"];
        // Searching backwards from position 0 can match just at the start, which makes this a
        // prefix check.
        EXPECT_EQ(body.rfind(c.bodyStart, 0), 0u) << body;
        EXPECT_TRUE(request["checks"].empty()) << request["checks"].dump();   // the server's own signature check
        std::vector<std::string> keys;
        for (const auto& pair : request["params"])
            keys.push_back(pair[0]);
        // For the first case this gives bid and then the seven common keys. The exact comparison
        // also shows that the null member "skip" was not sent.
        std::vector<std::string> expected = c.keys;
        expected.insert(expected.end(), common.begin(), common.end());
        EXPECT_EQ(keys, expected) << body;
        if (!c.keys.empty()) {
            // The number 5 is compared as text, and a%26b%3Dc has to come back as a&b=c.
            EXPECT_EQ(request["params"][0][1], toText(c.params->front())) << "decodes back to the sent value";
        }
        EXPECT_EQ(request["params"].back()[1], "chid9");
    }
}

TEST_F(AppRoad, RepliesReachTheRightCallback)
{
    struct Case {
        const char* path;
        std::optional<Json> success;
        std::optional<Json> failure;
    };
    // Success gets the reply's data when there is some, else the whole reply: /t/okdata gives
    // {"x": 5}, /t/ok gives {"ok": 1}. Failure gets the whole reply, or null when nothing could be
    // parsed.
    const Case cases[] = {
        {"/t/ok", Json{{"ok", 1}}, std::nullopt},
        {"/t/okdata", Json{{"x", 5}}, std::nullopt},
        {"/t/500json", Json{{"y", 1}}, std::nullopt},   // a body makes it a reply, whatever the status
        {"/t/fail3", std::nullopt, Json::parse(R"({"ok": 3, "msg_pop": {"type": 1, "content": "first"},
                                                    "msg": {"type": 1, "content": "second"}})")},
        {"/t/list", std::nullopt, Json::parse("[1]")},
        {"/t/junk", std::nullopt, Json()},
        {"named path without a setting", std::nullopt, Json()},
    };
    for (const auto& c : cases) {
        auto outcome = std::make_shared<Outcome>();
        m_ctrl->sendRequest(
            c.path, [outcome](const Json& payload) { outcome->success = payload; }, std::nullopt,
            [outcome](const Json& reply) { outcome->failure = reply; });
        // Waits on the callbacks instead of using send, whose wait needs a request recorded by the
        // server.
        ASSERT_TRUE(pumpUntil([&] { return outcome->success || outcome->failure; })) << c.path;
        EXPECT_EQ(outcome->success, c.success) << c.path;
        EXPECT_EQ(outcome->failure, c.failure) << c.path;
    }
    // Four of the seven cases fail, yet two toasts stand at the end, so a failure does not by
    // itself bring one. The loop passed no game time in which an earlier toast could run out.
    EXPECT_EQ(toasts(), (std::vector<std::string>{langCN("langCN1001030"), langCN("langCN1001030")}));
}

TEST_F(AppRoad, AFailureWithoutCallbackShowsOnlyThePopups)
{
    send("/t/fail3", std::nullopt, false);
    // Asserted, since the next lines index both calls.
    ASSERT_EQ(m_serverPopups->calls().size(), 2u);
    EXPECT_EQ(m_serverPopups->calls()[0]["value"]["content"], "first");   // msg_pop before msg
    EXPECT_EQ(m_serverPopups->calls()[1]["value"]["content"], "second");
}

TEST_F(AppRoad, UndecodableRepliesAreNeitherMergedNorToldToTheTutorial)
{
    send("/t/list");
    send("/t/junk");
    EXPECT_TRUE(m_frame->notices().empty());
    // A decodable reply gives the one notice, which shows that the empty list above is not due to
    // a recorder that records nothing.
    send("/t/okdata");
    EXPECT_EQ(m_frame->notices(), (std::vector<std::string>{"/t/okdata"}));
}

TEST_F(AppRoad, HostileRepliesAreUndecodableAndMergeNothing)
{
    // A marker: /t/deepobject and /t/nul both carry a nickname, so merging either would overwrite
    // it.
    USER_DATA()["nickname"] = "Ann";
    for (const char* path : {"/t/deep", "/t/deepobject", "/t/nul"}) {
        const Outcome outcome = send(path);
        EXPECT_FALSE(outcome.success.has_value()) << path;
        ASSERT_TRUE(outcome.failure.has_value()) << path;
        // Null shows that the body was not parsed at all; /t/list, by contrast, hands its parsed
        // array to the failure callback.
        EXPECT_TRUE(outcome.failure->is_null()) << path;
    }
    EXPECT_EQ(USER_DATA()["nickname"], "Ann");
    EXPECT_TRUE(m_frame->notices().empty());
    EXPECT_EQ(toasts(), std::vector<std::string>(3, langCN("langCN1001030")));
}

TEST_F(AppRoad, AConnectionClosedUnderARequestIsNotSentAgainByTheTransport)
{
    send("/t/ok");   // leaves a kept-alive connection to the server
    // HTTP clients commonly resend by themselves when a kept-alive connection drops before the
    // reply, which could make the server act twice on one request.
    const Outcome outcome = send("/t/close");
    for (int i = 0; i < 30; ++i)
        m_runtime->step(kFrame);   // time for a silent second attempt to arrive
    std::size_t received = 0;
    // The default "" lets an entry without a path count as no match.
    for (const auto& entry : m_server->recorder().entries("request"))
        received += entry.value("path", "") == "/t/close" ? 1 : 0;
    EXPECT_EQ(received, 1u) << "only the player's retry sends a request again";
    EXPECT_EQ(openDialogs().size(), 1u) << "the retry dialog";
}

TEST_F(AppRoad, AnEmptyFailureOffersARetryThatResendsTheSameBody)
{
    auto outcome = std::make_shared<Outcome>();
    // This route answers first with an empty 500 and then with a good reply, so success here can
    // come just from the resend. The empty body is what brings the retry: /t/500json has the same
    // status but counts as a reply.
    m_ctrl->sendRequest("/t/500empty", [outcome](const Json& payload) { outcome->success = payload; }, Json{{"n", 1}});
    ASSERT_TRUE(pumpUntil([&] { return !openDialogs().empty(); }));
    auto* dialog = openDialogs().back();
    EXPECT_EQ(dialog->dumpText(), langCN("langCN1001032"));
    EXPECT_EQ(captions(*dialog), (std::vector<std::string>{langCN("langCN1001014"), langCN("langCN1001033")}));
    EXPECT_TRUE(m_frame->notices().empty());   // no answer: no notice
    // Copied before the press, because the resend becomes the last request.
    const std::string firstBody = lastRequest()["body"];
    press(*dialog, 0);
    ASSERT_TRUE(pumpUntil([&] { return outcome->success.has_value(); }));
    EXPECT_EQ(*outcome->success, (Json{{"retried", 1}}));
    EXPECT_EQ(lastRequest()["body"], firstBody);   // byte for byte, signature included
    EXPECT_TRUE(openDialogs().empty());
}

TEST_F(AppRoad, DecliningTheRetryCallsTheFailureWithNothing)
{
    auto outcome = std::make_shared<Outcome>();
    m_ctrl->sendRequest("/t/500empty", {}, std::nullopt, [outcome](const Json& reply) { outcome->failure = reply; });
    ASSERT_TRUE(pumpUntil([&] { return !openDialogs().empty(); }));
    // Button 1 declines. The failure callback runs within the click delay that press lets pass, so
    // no further wait is needed.
    press(*openDialogs().back(), 1);
    ASSERT_TRUE(outcome->failure.has_value());
    EXPECT_TRUE(outcome->failure->is_null());
}

TEST_F(AppRoad, AFightIsPushedAndItsMessageHeldBack)
{
    const Outcome outcome = send("/t/fight");
    EXPECT_EQ(outcome.success, (Json{{"f", 1}}));
    // The test's own scene and the pushed fight scene. Asserted because the lookup below searches
    // the scene on top.
    ASSERT_EQ(m_runtime->getSceneStackDepth(), 2u);
    auto* fight = dynamic_cast<FightCtrl*>(m_runtime->getRunningScene()->getChildByName("FightCtrl"));
    ASSERT_NE(fight, nullptr);
    EXPECT_TRUE(has(fight->reply(), "fight"));   // built from the whole reply
    // Of the popups just the award is shown at once. The reply's msg is not shown, and the table
    // from msg_fight_end is left in MSG_NEW_POSITION.
    EXPECT_EQ(m_serverPopups->callNames(), (std::vector<std::string>{"showAwardData"}));
    EXPECT_EQ(MSG_NEW_POSITION(), (Json{{"type", 1}}));
    EXPECT_EQ(BaseCtrl::currentCtrl(), m_ctrl);   // the fight's stand-in does not become current
}

TEST_F(AppRoad, AFreedControllersReplyIsMergedAndReportedToTheTutorial)
{
    bool called = false;
    m_ctrl->sendRequest("/t/late", [&](const Json&) { called = true; }, std::nullopt, [&](const Json&) { called = true; });
    // Ending the controller takes three steps: free it, take it off the scene and drop the
    // fixture's own pointer. The weak pointer then proves that the waiting request does not keep
    // it alive.
    m_ctrl->freeCustomData();
    m_ctrl->removeFromParent();
    std::weak_ptr<apptest::TestCtrl> gone = m_ctrl;
    m_ctrl.reset();
    EXPECT_TRUE(gone.expired());
    // The nickname comes from the delayed reply itself, so seeing it proves that the reply was
    // taken after the controller had gone.
    ASSERT_TRUE(pumpUntil([&] { return readString(USER_DATA(), "nickname") == "late"; }));
    EXPECT_FALSE(called);
    // The reply carries a msg, but with its screen gone no popup is shown.
    EXPECT_TRUE(m_serverPopups->calls().empty());
    // else a step waiting for this path would hold its guide forever
    EXPECT_EQ(m_frame->notices(), std::vector<std::string>{"/t/late"});
}

TEST_F(AppRoad, AFreedControllersUndecodableReplyGivesNoNotice)
{
    // The two undecodable replies come back before the delayed one, which shows they were taken.
    for (const char* path : {"/t/list", "/t/junk", "/t/late"}) {
        // Each screen is freed with no frame stepped since its send, so its reply finds it already
        // gone.
        auto screen = BaseCtrl::create<apptest::TestCtrl>();
        screen->sendRequest(path, [](const Json&) {});
        screen->freeCustomData();
    }
    ASSERT_TRUE(pumpUntil([&] { return readString(USER_DATA(), "nickname") == "late"; }));
    EXPECT_EQ(m_frame->notices(), std::vector<std::string>{"/t/late"});
}

// A screen whose reply handlers are its own members, bound weakly by sendRequest.
class ReplyCtrl : public apptest::TestCtrl {
public:
    // The log is shared with the test, which reads it after the screen has been destroyed.
    explicit ReplyCtrl(std::shared_ptr<std::vector<Json>> log) : m_log(std::move(log)) {}
    void request(const std::string& path) { sendRequest(path, &ReplyCtrl::onReply, std::nullopt, &ReplyCtrl::onFailed); }

private:
    // Wraps the payload under a key that names the handler, so /t/okdata is logged as {"reply":
    // {"x": 5}}.
    void onReply(const Json& payload) { m_log->push_back({{"reply", payload}}); }
    void onFailed(const Json& reply) { m_log->push_back({{"failed", reply}}); }

    std::shared_ptr<std::vector<Json>> m_log;
};

TEST_F(AppRoad, WeaklyBoundHandlersRunOnlyWhileTheirScreenLives)
{
    struct Case {
        const char* path;
        bool freeFirst;       // the screen is gone before the answer
        bool declineRetry;    // then the player declines the retry offered meanwhile
        std::vector<Json> log;
    };
    // Both freed screens must leave the log empty: neither a late reply nor a declined retry may
    // reach their handlers.
    const Case cases[] = {
        {"/t/okdata", false, false, {Json{{"reply", {{"x", 5}}}}}},
        {"/t/late", true, false, {}},
        {"/t/500empty", true, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Removes a value left by an earlier turn, so "late" below can come from this turn's reply
        // alone.
        USER_DATA().erase("nickname");
        auto log = std::make_shared<std::vector<Json>>();
        auto screen = BaseCtrl::create<ReplyCtrl>(log);
        // The scene now holds a reference too, which is why freeing the screen needs
        // removeFromParent as well as the reset.
        m_scene->addChild(screen);
        screen->request(c.path);
        // The offer has to be open before the screen is freed; the dialog outlives the screen, as
        // the press below still finds it.
        if (c.declineRetry) {
            ASSERT_TRUE(pumpUntil([&] { return !openDialogs().empty(); }));
        }
        if (c.freeFirst) {
            screen->freeCustomData();
            screen->removeFromParent();
            std::weak_ptr<ReplyCtrl> gone = screen;
            screen.reset();
            ASSERT_TRUE(gone.expired());
        }
        if (c.declineRetry) {
            press(*openDialogs().back(), 1);
        } else {
            ASSERT_TRUE(pumpUntil([&] { return m_app.context().http().inFlightCount() == 0; }));
        }
        EXPECT_EQ(*log, c.log);
        // Compared as a string_view because == on the plain pointers would compare addresses, not
        // text.
        if (std::string_view(c.path) == "/t/late") {
            EXPECT_EQ(readString(USER_DATA(), "nickname"), "late") << "the reply is merged all the same";
        }
    }
}

TEST_F(AppRoad, StatusRowsActAsTheirTableSays)
{
    // The logout count runs on through the whole test: 1 after /t/update, 2 after /t/m7, still 2
    // while the /t/m6 notice is open, and 3 once its button is pressed.
    send("/t/url");
    EXPECT_EQ(m_opened, (std::vector<std::string>{"http://example.test/page"}));

    send("/t/update");
    EXPECT_EQ(m_channel->logouts(), 1);
    send("/t/m7");
    EXPECT_EQ(m_channel->logouts(), 2);

    send("/t/m6");
    ASSERT_EQ(openDialogs().size(), 1u);
    EXPECT_EQ(openDialogs()[0]->dumpText(), langCN("langCN1001034"));
    EXPECT_TRUE(ALERT_SHOW());
    EXPECT_EQ(m_channel->logouts(), 2);
    press(*openDialogs()[0], 0);
    EXPECT_FALSE(ALERT_SHOW());
    EXPECT_EQ(m_channel->logouts(), 3);

    EXPECT_FALSE(m_runtime->isEnding());
    // Goes last, since it puts the runtime into its ending state.
    send("/t/quit");
    EXPECT_TRUE(m_runtime->isEnding());
}

TEST_F(AppRoad, ALoggedInElsewhereNoticeWhoseTextsAreNotTextStillOpensInItsOwnWordsAndLogsOut)
{
    // In this reply msg.content is a table and msg.name a number, so neither can serve as text and
    // the notice keeps its default wording and single button.
    send("/t/m6table");
    ASSERT_EQ(openDialogs().size(), 1u);
    EXPECT_EQ(openDialogs()[0]->dumpText(), langCN("langCN1001034")) << "no dump of the table";
    EXPECT_EQ(captions(*openDialogs()[0]), (std::vector<std::string>{langCN("langCN1001014")})) << "5 is no caption";
    press(*openDialogs()[0], 0);
    EXPECT_EQ(m_channel->logouts(), 1);
}

TEST_F(AppRoad, TheLoggedInElsewhereNoticeWaitsForAnOpenDialog)
{
    ALERT_SHOW() = true;   // another server dialog is open
    BaseCtrl::socketMultiLogin();
    // A whole second with the flag up must open nothing.
    advance(1);
    EXPECT_TRUE(openDialogs().empty());
    ALERT_SHOW() = false;
    // The notice opens within 0.2 s of the flag falling, so it was kept waiting and not dropped.
    advance(0.2f);
    ASSERT_EQ(openDialogs().size(), 1u);
    press(*openDialogs()[0], 0);
    EXPECT_EQ(m_channel->logouts(), 1);
}

TEST_F(AppRoad, TheMultiLoginNoticeFallsBackToTheMainScene)
{
    auto mainScene = BaseCtrl::create<apptest::TestCtrl>();
    m_scene->addChild(mainScene);
    m_frame->setMainScene(mainScene);
    auto screen = BaseCtrl::create<apptest::TestCtrl>();
    EXPECT_EQ(BaseCtrl::currentCtrl(), screen);   // the latest constructed
    // Freeing the current controller leaves none current; it does not hand the place back to an
    // earlier one, though m_ctrl and mainScene are still alive.
    screen->freeCustomData();
    EXPECT_EQ(BaseCtrl::currentCtrl(), nullptr);
    // With no current controller the dialog goes to the main scene that the frame services hold.
    BaseCtrl::socketMultiLogin();
    ASSERT_EQ(openDialogs().size(), 1u);
    EXPECT_EQ(openDialogs()[0]->getParent(), mainScene.get());
}

TEST_F(AppRoad, TheIndicatorShowsOnlyForSlowReplies)
{
    send("/t/ok");   // answered with no game time passing
    // Long enough for a pending indicator to appear, as 0.35 s suffices below, so this shows that
    // the reply cancelled it.
    advance(1);
    EXPECT_FALSE(m_scene->isIndicatorShown());

    bool answered = false;
    m_ctrl->sendRequest("/t/slow", [&](const Json&) { answered = true; });
    // Past the indicator's own delay in game time, while the reply is still held back for 0.4 s of
    // real time.
    advance(0.35f);
    EXPECT_FALSE(answered);
    EXPECT_TRUE(m_scene->isIndicatorShown());
    ASSERT_TRUE(pumpUntil([&] { return answered; }));
    EXPECT_FALSE(m_scene->isIndicatorShown());
}

TEST_F(AppRoad, TheFirstOfTwoRepliesStopsTheIndicator)
{
    bool slowAnswered = false, slowerAnswered = false;
    // The longer request is sent first, so the replies arrive in the reverse order: 0.4 s before
    // 0.8 s.
    m_ctrl->sendRequest("/t/slower", [&](const Json&) { slowerAnswered = true; });
    m_ctrl->sendRequest("/t/slow", [&](const Json&) { slowAnswered = true; });
    advance(0.35f);
    EXPECT_TRUE(m_scene->isIndicatorShown());
    ASSERT_TRUE(pumpUntil([&] { return slowAnswered; }));
    EXPECT_FALSE(slowerAnswered);
    // The indicator does not count waiting requests: the first reply hides it although the other
    // is still due.
    EXPECT_FALSE(m_scene->isIndicatorShown());
    // The callbacks write to locals of this test, so both must have run before it returns.
    ASSERT_TRUE(pumpUntil([&] { return slowerAnswered; }));
}

TEST_F(AppRoad, ASilentRequestShowsNoIndicator)
{
    bool answered = false;
    m_ctrl->showIndicator = false;
    m_ctrl->sendRequest("/t/slow", [&](const Json&) { answered = true; });
    // Set back before any frame is stepped, and still no indicator appears: the flag counts at the
    // moment of sending.
    m_ctrl->showIndicator = true;
    advance(0.5f);
    EXPECT_FALSE(m_scene->isIndicatorShown());
    ASSERT_TRUE(pumpUntil([&] { return answered; }));
}

TEST_F(AppRoad, TheControllerContract)
{
    EXPECT_EQ(m_ctrl->added, 1);
    auto detached = BaseCtrl::create<apptest::DetachedCtrl>();
    EXPECT_EQ(detached->added, 0);
    EXPECT_EQ(BaseCtrl::currentCtrl(), m_ctrl);   // skipping the base construction: never current

    int closed = 0;
    m_ctrl->closeCtrlCallback = [&](BaseCtrl&) { ++closed; };
    m_ctrl->showIndicator = false;
    // Freed twice on purpose: the close callback runs for the first call alone, while removed
    // counts both. Freeing also puts showIndicator back to true.
    m_ctrl->freeCustomData();
    m_ctrl->freeCustomData();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(m_ctrl->removed, 2);
    EXPECT_TRUE(m_ctrl->showIndicator);
    EXPECT_EQ(BaseCtrl::currentCtrl(), nullptr);

    auto socket = std::make_shared<LoggedSocketService>();
    m_app.context().setSocket(socket);
    m_ctrl->userLogoutSocket();
    EXPECT_EQ(socket->sentTypes(), std::vector<int>{SocketService::PK_ClientLogout});
}

TEST_F(AppRoad, AModalControllerSwallowsEveryTouch)
{
    auto below = engine::Node::create<engine::Node>();
    // The order of -1 puts the node beneath the controller, so a modal controller gets the touch
    // first.
    m_scene->addChild(below, -1);
    int belowTouches = 0;
    auto listener = engine::TouchListener::create();
    // Counts the touch and returns true, which claims it.
    listener->onTouchBegan = [&](const engine::Touch&) { return ++belowTouches > 0; };
    m_runtime->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, below.get());
    // The first tap shows that the listener works while the controller is not yet modal; without
    // it an unchanged count later would prove nothing.
    m_runtime->handleTouch(engine::TouchPhase::Began, {100, 100});
    m_runtime->handleTouch(engine::TouchPhase::Ended, {100, 100});
    EXPECT_EQ(belowTouches, 1);
    m_ctrl->setTouchOneByOne();
    m_runtime->handleTouch(engine::TouchPhase::Began, {100, 100});
    m_runtime->handleTouch(engine::TouchPhase::Ended, {100, 100});
    EXPECT_EQ(belowTouches, 1);
}

TEST_F(AppRoad, TheChannelListAddsTheGuildOnlyWithOne)
{
    m_ctrl->onEnter();
    EXPECT_EQ(m_frame->lastChannels(), Json::parse(R"([{"chat_type": 1, "title": "世界"}])"));
    // With a guild id a second entry follows the world one and carries the id as its subtype.
    // onEnter is called again because that is where the list is sent.
    USER_DATA()["guild_id"] = "12";
    m_ctrl->onEnter();
    EXPECT_EQ(m_frame->lastChannels(),
              Json::parse(R"([{"chat_type": 1, "title": "世界"}, {"chat_type": 7, "title": "公会", "subtype": "12"}])"));
}

}  // namespace

namespace {

// The completion runs once and last: after either callback, in their place for a
// status the road handles itself, after a declined retry; never while the retry is
// offered, nor for a screen freed before its reply.
TEST_F(AppRoad, TheCompletionRunsOnceLastWhateverTheRoadDid)
{
    struct Case {
        const char* path;
        std::vector<std::string> order;
    };
    // The last three paths answer with -8, -2 and -7, which the road handles itself, so neither
    // callback runs and the completion comes alone.
    const Case cases[] = {
        {"/t/okdata", {"success", "done"}},
        {"/t/fail3", {"failure", "done"}},
        {"/t/junk", {"failure", "done"}},
        {"/t/url", {"done"}},
        {"/t/update", {"done"}},
        {"/t/m7", {"done"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto order = std::make_shared<std::vector<std::string>>();
        m_ctrl->sendRequest(
            c.path, [order](const Json&) { order->push_back("success"); }, std::nullopt,
            [order](const Json&) { order->push_back("failure"); }, [order] { order->push_back("done"); });
        ASSERT_TRUE(pumpUntil([&] { return !order->empty() && order->back() == "done"; }));
        // Extra frames in which a second completion, or a callback after it, would show up in the
        // order.
        advance(0.1f);
        EXPECT_EQ(*order, c.order);
    }
}

TEST_F(AppRoad, TheCompletionWaitsForTheRetryAndSkipsAFreedScreen)
{
    auto order = std::make_shared<std::vector<std::string>>();
    m_ctrl->sendRequest(
        "/t/500empty", {}, std::nullopt, [order](const Json&) { order->push_back("failure"); },
        [order] { order->push_back("done"); });
    ASSERT_TRUE(pumpUntil([&] { return !openDialogs().empty(); }));
    EXPECT_TRUE(order->empty()) << "nothing while the retry is offered";
    press(*openDialogs().back(), 1);
    EXPECT_EQ(*order, (std::vector<std::string>{"failure", "done"}));

    bool done = false;
    m_ctrl->sendRequest("/t/late", {}, std::nullopt, {}, [&done] { done = true; });
    m_ctrl->freeCustomData();
    // The merged nickname shows that the reply was taken, so the completion had its chance to run
    // and did not.
    ASSERT_TRUE(pumpUntil([&] { return readString(USER_DATA(), "nickname") == "late"; }));
    EXPECT_FALSE(done);
}

}  // namespace

namespace {

// A repeat of a request the same screen still waits for (a second tap inside the
// reply) is not sent and its callbacks never run; other parameters, another screen,
// or the same request once answered, go out.
TEST_F(AppRoad, ARepeatOfAWaitingRequestIsNotSentAgain)
{
    // Counts at the server, so a repeat dropped by the client does not appear. The comparison adds
    // 1 for a match and 0 otherwise.
    const auto sentTo = [this](const std::string& path) {
        std::size_t count = 0;
        for (const auto& entry : m_server->recorder().entries("request"))
            count += entry["path"] == path;
        return count;
    };
    // Holds the replies back until release, so the first request is still unanswered when the
    // repeats are made.
    m_server->httpFront().hold("/t/echo");
    int answers = 0, done = 0;
    const auto sendEcho = [&](BaseCtrl& sender, const Json& params) {
        sender.sendRequest(
            "/t/echo", [&answers](const Json&) { ++answers; }, params, {}, [&done] { ++done; });
    };
    sendEcho(*m_ctrl, {{"id", 7}});
    ASSERT_TRUE(pumpUntil([&] { return sentTo("/t/echo") == 1; }));
    advance(0.5f);   // the clock runs while the server holds the reply
    sendEcho(*m_ctrl, {{"id", 7}});
    sendEcho(*m_ctrl, {{"id", 7}});
    // The key is built from the path and the call's own parameters, without the common ones added
    // to the body.
    EXPECT_TRUE(m_ctrl->inFlightRequests().contains(InFlightRequests::keyOf("/t/echo", "id=7")));
    sendEcho(*m_ctrl, {{"id", 8}});
    auto other = BaseCtrl::create<apptest::DetachedCtrl>();
    m_scene->addChild(other);
    sendEcho(*other, {{"id", 7}});
    // Three arrive: id 7, id 8, and id 7 from the other screen. The two repeats of id 7 are
    // missing.
    ASSERT_TRUE(pumpUntil([&] { return sentTo("/t/echo") == 3; }));
    m_server->httpFront().release("/t/echo");
    ASSERT_TRUE(pumpUntil([&] { return done == 3 && m_app.context().http().inFlightCount() == 0; }));
    advance(0.1f);
    EXPECT_EQ(answers, 3) << "the dropped repeats have no callbacks";
    EXPECT_EQ(sentTo("/t/echo"), 3u);

    // The answer has cleared the key, so the same path and parameters count as a new request.
    sendEcho(*m_ctrl, {{"id", 7}});
    ASSERT_TRUE(pumpUntil([&] { return done == 4; }));
    EXPECT_EQ(sentTo("/t/echo"), 4u) << "answered, the same request goes out again";
}

TEST_F(AppRoad, ARequestOfferedARetryStaysWaitingUntilDeclined)
{
    int failures = 0;
    const auto sendEmpty = [&] {
        m_ctrl->sendRequest("/t/500empty", {}, std::nullopt, [&failures](const Json&) { ++failures; });
    };
    sendEmpty();
    ASSERT_TRUE(pumpUntil([&] { return !openDialogs().empty(); }));
    // The first request still counts as waiting while its retry is offered, so this one is dropped
    // and brings no second dialog.
    sendEmpty();   // a tap behind the retry offer
    advance(0.1f);
    EXPECT_EQ(openDialogs().size(), 1u);
    press(*openDialogs().back(), 1);
    // One failure and not two: the dropped send left no callback behind.
    EXPECT_EQ(failures, 1);
    // A call without parameters has the empty text in its key. Declining ends the request and
    // clears the key.
    EXPECT_FALSE(m_ctrl->inFlightRequests().contains(InFlightRequests::keyOf("/t/500empty", "")));
}

}  // namespace

namespace {

// The buy-or-use popup's guard falls after any ending, also a status the road handles itself.
TEST_F(AppRoad, ThePopupGuardFallsAfterAStatusTheRoadHandles)
{
    ASSERT_TRUE(PopupRequestGuard::send(*m_ctrl, Json{{"url", "/t/url"}}, {}));
    // The opened page shows that the status was handled, though no callback of the request is run
    // for it.
    ASSERT_TRUE(pumpUntil([&] { return m_opened.size() == 1 && m_app.context().http().inFlightCount() == 0; }));
    // Still raised, because pumpUntil passed no game time and the guard holds for kHold of it.
    EXPECT_TRUE(m_ctrl->gmjling);
    // The extra 0.05 s, about three frames, keeps the check clear of the exact end of the hold.
    advance(PopupRequestGuard::kHold + 0.05f);
    EXPECT_FALSE(m_ctrl->gmjling) << "the popup's buttons work again";
}

}  // namespace
