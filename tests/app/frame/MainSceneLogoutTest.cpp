/*
 * Ends a main-scene session in several ways and checks that nothing of it stays behind. The first
 * fixture runs the scene on a bare runtime: it counts scheduler timers and event listeners before
 * the scene opens, logs out by one path, and expects the same counts again. A separate test drops
 * the scene without the teardown call and compares the same two counts. The later fixtures log in
 * against a fake server, one of them with a home refresh that answers -7, and look at the screens
 * and the module state that follow. The last test uses the same logged-in base to measure where
 * reward views lie.
 */
#include "app/core/channel/PushManager.h"
#include "app/core/channel/SDKManager.h"
#include "app/core/navigation/ActionRunner.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/startup/UpdateApp.h"
#include "app/core/state/LangCN.h"
#include "app/core/state/AppGlobals.h"
#include "app/frame/FrameState.h"
#include "app/arena/ArenaState.h"
#include "app/chat/ChatState.h"
#include "app/frame/TabBar.h"
#include "app/raids/RaidsState.h"
#include "app/team/TeamState.h"
#include "app/widgets/WidgetsState.h"
#include "app/frame/headView/HomeHeadView.h"
#include "app/core/login/LoginWorld.h"
#include "harness/LoggedInWorld.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/FakeAudioBackend.h"
#include "engine/core/NodeQuery.h"
#include "engine/core/Scene.h"
#include "engine/events/EventDispatcher.h"
#include "quillkit/display/ToolkitAudio.h"
#include "support/MainSceneFixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

constexpr ScreenName kTitle = screen::UpdateApp;

// The real main scene logged out through the channel bridge and the real
// logout steps; the start-up layer is a plain node, so that what the scene
// leaves behind shows in the engine's counts.
class MainSceneLogout : public frametest::MainSceneFixture {
protected:
    // The screen registry, the channel and the audio engine are set up here, before any case opens
    // a scene, because the logout paths go through all three.
    void SetUp() override
    {
        MainSceneFixture::SetUp();
        // The node carries the screen's own name, which is how the test finds it in the running
        // scene once logout has led back to start-up.
        m_app.context().screens().add(kTitle, [](const ScreenRegistry::Request&) {
            auto title = engine::Node::create<engine::Node>();
            title->setName(kTitle.str());
            return title;
        });
        m_app.context().setChannel(SDKManager::getInstance());
        // The raw pointer is taken before the backend is moved into the engine. The engine owns
        // the backend from then on, so m_audio may be used only while that engine is installed.
        auto backend = std::make_unique<engine::FakeAudioBackend>();
        m_audio = backend.get();
        ToolkitAudio::install(std::make_unique<engine::AudioEngine>(std::move(backend)));
    }
    // The base goes first, so the fixture's scene is taken down while an audio engine is still
    // installed. ALERT_SHOW is lowered because the flag sits outside the fixture and a raised one
    // would make a later tab switch refuse.
    void TearDown() override
    {
        MainSceneFixture::TearDown();
        ToolkitAudio::install(nullptr);
        ALERT_SHOW() = false;
    }

    // Equality compares both numbers, so "not equal" needs just one of them to have moved, while
    // "equal" needs both back at the baseline.
    struct Counts {
        size_t timers;
        size_t listeners;
        bool operator==(const Counts&) const = default;
    };
    [[nodiscard]] Counts counts() const
    {
        return {m_runtime->getScheduler().count(), m_runtime->getEventDispatcher().listenerCount()};
    }
    // Taps the middle of the label that shows the text. The wait before it gives a dialog time to
    // appear, the one after it lets the press take effect. A missing label ends this helper with a
    // failure, but the calling lambda goes on.
    void tapText(const std::string& text)
    {
        advance(0.5f);
        engine::Node* label = engine::NodeQuery::findByText(*m_runtime->getRunningScene(), text);
        ASSERT_NE(label, nullptr) << text;
        const engine::Rect box = label->getWorldBoundingBox();
        m_runtime->handleTouch(engine::TouchPhase::Began, {box.midX(), box.midY()});
        m_runtime->handleTouch(engine::TouchPhase::Ended, {box.midX(), box.midY()});
        advance(0.3f);
    }

    engine::FakeAudioBackend* m_audio = nullptr;
};

TEST_F(MainSceneLogout, EveryPathTearsTheSceneDownAndTheClientRunsOn)
{
    const std::string ok = langCN("langCN1001014");
    struct Case {
        const char* name;
        std::function<void(MainScene&)> logout;
    };
    // Builds a logout step that feeds the scene a server reply with the given "ok" code. The code
    // is captured by value, as the returned lambda outlives the call.
    const auto status = [](int code) {
        return [code](MainScene& main) { main.okStateFilterProcess({{"ok", code}}, {}, {}); };
    };
    const Case cases[] = {
        {"status -1", status(-1)},
        {"status -2", status(-2)},
        {"status -5", status(-5)},
        {"status -7", status(-7)},
        {"status -6 and its dialog's button",
         [&](MainScene& main) {
             main.okStateFilterProcess({{"ok", -6}}, {}, {});
             tapText(ok);
         }},
        {"the socket's multi-login frame and the dialog's button",
         [&](MainScene&) {
             BaseCtrl::socketMultiLogin();
             tapText(ok);
         }},
        {"navigation code -1",
         [](MainScene& main) { main.executeAction({{"action", ActionRunner::kNavigate}, {"url", -1}}); }},
    };
    // The scene held by the fixture is removed first, otherwise its timers and listeners would be
    // part of the first baseline.
    MainScene::removeMainSceneData();
    m_main.reset();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The baseline is taken over an empty scene that has had a moment to come in, so what is
        // counted later belongs to the main scene opened next.
        m_runtime->replaceScene(createScene(engine::Node::create<engine::Node>()));
        advance(0.1f);
        const Counts before = counts();
        openMainScene(false);
        // The fixture's strong reference is given up and a weak one kept. If m_main still held the
        // scene, expired() below could not become true whatever logout did.
        const std::weak_ptr<MainScene> main = m_main;
        m_main.reset();
        ASSERT_NE(counts(), before) << "the scene's timers and listeners are on";
        // Music is started so that logout has something to stop. The stop count is read after the
        // start, so a stop made while starting does not satisfy the check.
        ToolkitAudio::engine().playMusic("music/home.mp3");
        const int stops = m_audio->callCount("stopMusic");

        // The temporary from lock() keeps the scene alive while its own logout runs and lets go at
        // the end of the statement.
        c.logout(*main.lock());
        advance(0.1f);
        EXPECT_TRUE(main.expired()) << "nothing holds the scene";
        EXPECT_EQ(MainScene::getInstance(), nullptr);
        EXPECT_EQ(TabBarController::live(), nullptr);
        EXPECT_EQ(HomeHeadView::live(), nullptr);
        EXPECT_EQ(counts(), before) << "no timer or listener of the scene or its tabs is left";
        EXPECT_GT(m_audio->callCount("stopMusic"), stops) << "the music stops";
        ASSERT_NE(m_runtime->getRunningScene(), nullptr);
        EXPECT_NE(engine::NodeQuery::findByName(*m_runtime->getRunningScene(), kTitle.str()), nullptr) << "start-up again";

        // Value 1 is under the maximum of 5 and retime is 1, so a countdown still running would
        // soon add a point. After three seconds the value has to be 1 still.
        USER_DATA()["ap1"] = {{"value", 1}, {"max", 5}, {"retime", 1}};
        advance(3);   // the countdown and the ping would have fired by now
        EXPECT_EQ(USER_DATA()["ap1"]["value"], 1);
        EXPECT_EQ(counts(), before);
        // Emptied so the next case does not open its scene with this stamina record.
        USER_DATA() = Json::object();
    }
}

TEST(MainSceneDestruction, AScenesTimersAndListenersGoWithItEvenWithoutItsTeardown)
{
    apptest::TestApp app;
    auto runtime = std::make_unique<engine::Runtime>(std::make_unique<engine::NullRenderer>(), engine::Size{750, 1334});
    app.context().attach(*runtime);
    frametest::registerLoggingRoots(app.context().screens(), std::make_shared<frametest::Log>());
    app.context().screens().add(screen::BarrageCtrl, [](const ScreenRegistry::Request&) {
        return std::static_pointer_cast<engine::Node>(engine::Node::create<frametest::RecordingBarrage>());
    });
    runtime->runWithScene(createScene(engine::Node::create<engine::Node>()));
    runtime->step(0);
    // Made before the counts are read, so its listener is part of the baseline and is not mistaken
    // for one the scene left.
    PushManager::getInstance();   // the notification bridge listens for the whole run
    const size_t timers = runtime->getScheduler().count();
    const size_t listeners = runtime->getEventDispatcher().listenerCount();
    std::weak_ptr<MainScene> weak;
    std::weak_ptr<engine::Node> bar;
    {
        auto main = BaseCtrl::create<MainScene>(false);
        weak = main;
        runtime->replaceScene(createScene(main));
        runtime->step(0);
        EXPECT_NE(HomeHeadView::live(), nullptr);
        // The shared pointer is a temporary here and just the weak one stays, so the test does not
        // keep the head view alive.
        bar = HomeHeadView::live()->shared_from_this();
        // The scene is swapped out with no call to removeMainSceneData. The local pointer still
        // holds it at this point, so the last reference goes at the closing brace and destruction
        // has to take the timers and listeners along.
        runtime->replaceScene(createScene(engine::Node::create<engine::Node>()));
        runtime->step(0);
    }
    runtime->step(0);
    ASSERT_TRUE(weak.expired()) << weak.use_count();
    EXPECT_TRUE(bar.expired()) << bar.use_count();
    EXPECT_EQ(HomeHeadView::live(), nullptr);
    EXPECT_EQ(TabBarController::live(), nullptr);
    EXPECT_EQ(runtime->getScheduler().count(), timers);
    EXPECT_EQ(runtime->getEventDispatcher().listenerCount(), listeners);
    // Two seconds of frames, 120 at 1/60 each, give a callback still bound to the freed scene the
    // chance to run.
    for (int i = 0; i < 120; ++i)
        runtime->step(1.0f / 60);
    runtime.reset();
}

// A copy of the demo world whose home refresh answers "logged in elsewhere, at once".
std::string demoWorldLoggingOutOnTheHomeRefresh()
{
    namespace fs = std::filesystem;
    const fs::path source = CLIENT_SOURCE_DIR "/tools/fakeserver/cases/demo";
    // One copy a test process: tests of this fixture run side by side.
    const fs::path copy = fs::path(CLIENT_BINARY_DIR) / ("main-logout-cases-" + std::to_string(::getpid()));
    // A directory left from an earlier call or an earlier process with the same id is removed, so
    // the copy starts from the source cases.
    fs::remove_all(copy);
    fs::copy(source, copy, fs::copy_options::recursive);
    std::ifstream in(copy / "main.json");
    auto cases = fakeserver::Json::parse(in);
    // Closed before the same file is opened again for writing below.
    in.close();
    // The loop takes routes by reference and swaps the whole entry, so nothing of the old reply
    // survives. The home refresh then answers HTTP body {"ok": -7}, and the other routes stay as
    // they were copied.
    for (auto& route : cases["routes"])
        if (route["path"] == "/main/index")
            route = {{"path", "/main/index"}, {"reply", {{"body", {{"ok", -7}}}}}};
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the path is handed to the server options.
    std::ofstream(copy / "main.json") << cases.dump(1);
    return copy.string();
}

// The demo world from the title screen, with logging tab roots.
class LoggedInWithLoggingRoots : public apptest::LoggedInWorld<> {
protected:
    // The app exists once the base is built, and the logging roots are registered here, ahead of
    // any logIn(), so the main scene finds them when it asks for its tabs.
    explicit LoggedInWithLoggingRoots(AppHarness::Options options = AppHarness::demoWorld())
        : LoggedInWorld(std::move(options))
    {
        frametest::registerLoggingRoots(app.context().screens(), std::make_shared<frametest::Log>());
    }
};

AppHarness::Options loggingOutOnTheHomeRefresh()
{
    AppHarness::Options options;
    options.casesDir = demoWorldLoggingOutOnTheHomeRefresh();
    return options;
}

class MainFrameLogout : public LoggedInWithLoggingRoots {
protected:
    // The case directory is written while the argument is evaluated, hence before the base
    // constructor starts the app with it.
    MainFrameLogout() : LoggedInWithLoggingRoots(loggingOutOnTheHomeRefresh()) {}
};

TEST_F(MainFrameLogout, BackToTheHomeTabWhenTheServerLogsOutReturnsToTheTitleScreen)
{
    ASSERT_NE(logIn(1, true, 0.2), nullptr);
    TabBar& bar = main->tabBarController()->tabbar();
    // The home tab has to be left first, so that the tap on button 1 is a real return to it and
    // sends the refresh that logs out.
    app.tap(*bar.button(2));
    app.advance(0.2);
    app.tap(*bar.button(1));   // the home refresh answers -7

    // The real start-up screen is registered in this app, so it is looked up by class name. Both
    // conditions must hold at once: the scene is gone and start-up is up.
    EXPECT_TRUE(app.runUntil([&] { return MainScene::getInstance() == nullptr && app.findByClass(kTitle.str()); },
                             logintest::kBound));
    EXPECT_EQ(app.findByName("MainScene"), nullptr);
    EXPECT_TRUE(app.runUntil([&] { return app.findByName("WelcomeCtrl") != nullptr; }, logintest::kBound))
        << "the title screen hands over to the login screen again";
    // Three more seconds show that the login screen stays and that nothing late replaces it.
    app.advance(3);
    EXPECT_NE(app.findByName("WelcomeCtrl"), nullptr);
    EXPECT_TRUE(app.errors().empty());
}

// The real logout, the server's -7 on the home refresh, replaces the module state of
// every subsystem: nothing of the session that ended reaches the next login.
TEST_F(MainFrameLogout, EverySubsystemsModuleStateIsReplaced)
{
    ASSERT_NE(logIn(1, true, 0.2), nullptr);
    // Every field is given a value that differs from its fresh one, or the checks at the end would
    // pass without a reset. For instance folded is true when new, so it is set to false, and
    // hideTraining goes from 0 to 1.
    moduleState<HomeState>().folded = false;
    moduleState<HomeHeadState>().redDotSink = [](int, int) {};
    moduleState<DetailInfoCellState>().hideTraining = 1;
    moduleState<TeamListViewState>().pageSlots = {3, 1};
    moduleState<TeamStonesState>().expanded = true;
    moduleState<RaidsState>().worldLastMyAtk = 5200;
    moduleState<ChatState>().laneWaits[1] = 5;
    moduleState<ArenaState>().rows = Json::array({Json{{"rank", 1}}});
    moduleState<CosmosArenaState>().tips = "tip";

    TabBar& bar = main->tabBarController()->tabbar();
    app.tap(*bar.button(2));
    app.advance(0.2);
    app.tap(*bar.button(1));   // the home refresh answers -7
    // Has to succeed before the state is read, because until the logout is through the values set
    // above are still the live session's.
    ASSERT_TRUE(app.runUntil([&] { return MainScene::getInstance() == nullptr && app.findByClass(kTitle.str()); },
                             logintest::kBound));

    EXPECT_TRUE(moduleState<HomeState>().folded);
    EXPECT_FALSE(moduleState<HomeHeadState>().redDotSink);
    EXPECT_EQ(moduleState<DetailInfoCellState>().hideTraining, 0);
    EXPECT_TRUE(moduleState<TeamListViewState>().pageSlots.empty());
    EXPECT_FALSE(moduleState<TeamStonesState>().expanded);
    EXPECT_TRUE(moduleState<RaidsState>().worldLastMyAtk.is_null());
    EXPECT_TRUE(moduleState<ChatState>().laneWaits.empty());
    EXPECT_TRUE(moduleState<ArenaState>().rows.empty());
    EXPECT_TRUE(moduleState<CosmosArenaState>().tips.is_null());
}

using MainFrameRewards = LoggedInWithLoggingRoots;

TEST_F(MainFrameRewards, ARewardArrivingWithAReplyShowsCentredOnTheScreen)
{
    ASSERT_NE(logIn(1, true, 0), nullptr);
    const engine::Size visible = app.runtime().getVisibleSize();
    for (const char* path : {"/demo/award_reveal", "/demo/award_list", "/demo/award_draft"}) {
        SCOPED_TRACE(path);
        // The reply handler is empty on purpose of the check: the modal that shows up comes from
        // the award in the reply, not from the caller.
        main->sendRequest(path, [](const Json&) {});
        ASSERT_TRUE(app.runUntil([&] { return main->modalCount() == 1; }, logintest::kBound));
        // Modal indexes start at 1, so with one view open this is the reward. Its box must match
        // the visible screen edge by edge within half a unit.
        const engine::Rect box = main->getViewCtrlByIndex(1)->getWorldBoundingBox();
        EXPECT_NEAR(box.minX(), 0, 0.5f);
        EXPECT_NEAR(box.minY(), 0, 0.5f);
        EXPECT_NEAR(box.maxX(), visible.width, 0.5f);
        EXPECT_NEAR(box.maxY(), visible.height, 0.5f);
        // Brings the count back to 0. With a view left over, the wait for a count of 1 in the next
        // round would be met before its reply came.
        main->dismissAllModelViewCtrl();
    }
    EXPECT_TRUE(app.errors().empty());
}

}  // namespace
