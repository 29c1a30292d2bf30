#include "app/battle/FightRecordParser.h"
#include "app/battle/result/FightResultView.h"
#include "app/core/AppScene.h"
#include "app/core/channel/LoggedChannelService.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/support/RecordingFrameServices.h"
#include "app/core/support/TestApp.h"
#include "app/core/support/TestServer.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/FakeAudioBackend.h"
#include "engine/core/NodeQuery.h"
#include "engine/files/Files.h"
#include "engine/files/TempDir.h"
#include "engine/label/Label.h"
#include "engine/progress/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "harness/EngineHarness.h"
#include "platform/browser/Browser.h"
#include "platform/http/HttpClient.h"
#include "quillkit/display/DisplaySound.h"
#include "quillkit/display/ToolkitAudio.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include "FakeServer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {


// The result board in a plain scene pushed over an empty one, so that its pop
// lands back there; the toolkit's audio on the fake mixer.
class FightResultWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_base = m_harness.runEmptyScene();
        m_app.context().attach(m_harness.runtime());
        m_app.context().setFrame(m_frame);
        m_app.context().setChannel(m_channel);
        // The launcher records the last argument, the address, and reports success, so no real
        // browser starts.
        m_app.context().setBrowser(std::make_unique<platform::Browser>([this](const std::vector<std::string>& argv) {
            m_opened.push_back(argv.back());
            return true;
        }));
        // The files must exist under the search path for the audio engine to find them; their
        // content does not matter to the fake mixer.
        for (const char* path : {display::SOUND_PATH_FIGHTWIN, display::SOUND_PATH_FIGHTLOSE,
                                 display::SOUND_PATH_LEVELUP, display::SOUND_PATH_LEVELUP1,
                                 display::MUSIC_PATH_FIGHT_MENU, display::MUSIC_PATH_ZHUYE})
            m_dir.write(path);
        m_files.setSearchPaths({m_dir.path()});
        auto backend = std::make_unique<engine::FakeAudioBackend>();
        // The raw pointer is taken before the move, since the engine owns the backend from the
        // next line on. It is for use until TearDown removes the engine.
        m_audio = backend.get();
        ToolkitAudio::install(std::make_unique<engine::AudioEngine>(std::move(backend), m_files));
    }
    void TearDown() override
    {
        // Tests that never call startServer() have no server, and the pointer is null then.
        if (m_server) {
            m_app.context().http().shutdown();
            m_server->stop();
        }
        // The toolkit's audio is global, while the engine was built on this fixture's files; it
        // must go before they do.
        ToolkitAudio::install(nullptr);
    }

    std::shared_ptr<FightResultView> open(const Json& fight, bool animate = true)
    {
        // The board comes into a running scene, as the fight scene adds it.
        auto scene = createScene(engine::Node::create<engine::Layer>());
        // The push and one frame come first, so the scene is already running when the board is
        // added.
        m_harness.runtime().pushScene(scene);
        m_harness.stepFrame();
        FightRecordParser parser;
        auto view = BaseCtrl::create<FightResultView>(parser.parse(fight), animate);
        scene->addChild(view);
        // One more frame lets the board enter the scene before the test looks at it.
        m_harness.stepFrame();
        return view;
    }
    // Adds the win flag to the given result; without it the same data would open the lose board.
    static Json win(Json result, Json info = Json::object())
    {
        result["win"] = 1;
        return Json{{"info", std::move(info)}, {"result", std::move(result)}};
    }
    [[nodiscard]] bool onBase() const { return m_harness.scene() == m_base.get(); }

    // How often the effect at `path` was started.
    [[nodiscard]] int plays(const std::string& path) const
    {
        // The log names an effect by its handle, as in "playSound 3", and the handle is an index
        // into loadedPaths.
        int count = 0;
        for (const auto& call : m_audio->calls) {
            if (call.rfind("playSound ", 0) != 0)
                continue;
            // 10 is the length of "playSound ", so the rest of the entry is the number.
            const auto handle = static_cast<size_t>(std::stoi(call.substr(10)));
            const std::string& loaded = handle < m_audio->loadedPaths.size() ? m_audio->loadedPaths[handle] : "";
            // Loaded paths begin with the temporary folder, so the ends are compared. The size
            // check comes first because the subtraction would wrap for a shorter path.
            if (loaded.size() >= path.size() && loaded.compare(loaded.size() - path.size(), path.size(), path) == 0)
                ++count;
        }
        return count;
    }

    // Must run before claims() or a sign-in-dependent request, as both need the server.
    void startServer(const fakeserver::Json& routes)
    {
        m_server = apptest::startTestServer("result.json", routes);
        apptest::signInTo(*m_server, *m_channel);
    }
    // The track the music played last; "" when none.
    [[nodiscard]] std::string lastMusic() const
    {
        // Walks the log backwards, so the first match is the latest track.
        for (auto call = m_audio->calls.rbegin(); call != m_audio->calls.rend(); ++call)
            if (call->rfind("playMusic ", 0) == 0)
                return call->substr(10);
        return "";
    }
    [[nodiscard]] static bool endsWith(const std::string& text, const std::string& end)
    {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }
    // Counts requests to every path, so callers compare with an earlier count or expect zero.
    [[nodiscard]] size_t claims() const { return m_server->recorder().entries("request").size(); }
    void settleRequests() { apptest::settleRequests(m_harness, m_app.context()); }

    apptest::TestApp m_app;
    EngineHarness m_harness;
    std::shared_ptr<engine::Scene> m_base;
    std::shared_ptr<apptest::RecordingFrameServices> m_frame = std::make_shared<apptest::RecordingFrameServices>();
    std::shared_ptr<LoggedChannelService> m_channel = std::make_shared<LoggedChannelService>();
    std::vector<std::string> m_opened;
    TempDir m_dir;
    engine::Files m_files;
    // Does not own the backend; the installed audio engine does.
    engine::FakeAudioBackend* m_audio = nullptr;
    std::unique_ptr<fakeserver::FakeServer> m_server;
};

const Json kLevelUp{{"info", "up"},
                    {"data", Json::array({{{"title", "Lv"}, {"old", 1}, {"new", 2}},
                                          {{"title", "Hp"}, {"old", 10}, {"new", 12}},
                                          {{"title", "Slots"}, {"old", 3}}})}};

TEST_F(FightResultWorld, StarRowTimesTheTitleAndTheBar)
{
    // The optional times tell "never" apart from 0.0, which means at once.
    struct Case {
        int star;
        int anim;
        bool tStar;
        std::vector<double> stars;        // when the flying stars show
        std::optional<double> title;      // when the title shows; none: never
        std::optional<double> barStart;   // none: the bar never runs
    };
    // With t_star and star_anim set, stars come from 0.5 s on, 0.2 s apart; the title follows the
    // last by 0.4 s and the bar the title by 0.2 s. Two stars: 0.5 and 0.7, title 1.1, bar 1.3.
    // Without the animation, or with a count outside 1 to 3, title and bar start at once. A count
    // of 1 to 3 without t_star starts neither.
    const std::vector<Case> cases{
        {2, 1, true, {0.5, 0.7}, 1.1, 1.3},
        {1, 1, true, {0.5}, 0.9, 1.1},
        {3, 1, true, {0.5, 0.7, 0.9}, 1.3, 1.5},
        {3, 0, true, {}, 0.0, 0.0},
        {0, 1, true, {}, 0.0, 0.0},
        {4, 0, false, {}, 0.0, 0.0},
        {2, 1, false, {}, std::nullopt, std::nullopt},
        {1, 0, false, {}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        Json result{{"star", c.star}, {"star_anim", c.anim}, {"exp_begin", 20}, {"exp_end", 80}, {"level", "Lv 3"}};
        if (c.tStar)
            result["t_star"] = 1;
        auto view = open(win(result));
        const float h = view->content()->getContentSize().height;
        // The title stands 30 lower when there is a star row, which needs a count from 1 to 3.
        EXPECT_FLOAT_EQ(view->title()->getPositionY(), c.star >= 1 && c.star <= 3 ? h - 210 : h - 180) << c.star;
        // -1 marks a star that has not been seen yet, and it stays so for an unearned one.
        std::vector<double> starTimes(view->flyingStars().size(), -1);
        std::optional<double> titleAt, barAt, barEnd;
        // open() has already stepped a frame with the board in it, so t begins at one frame. 2.6 s
        // covers the latest end, 1.5 + 0.6 = 2.1 s.
        for (double t = 1.0 / 60; t < 2.6; t += 1.0 / 60) {
            for (size_t i = 0; i < starTimes.size(); ++i)
                if (starTimes[i] < 0 && view->flyingStars()[i]->isVisible())
                    starTimes[i] = t;
            if (!titleAt && view->title()->isVisible())
                titleAt = t;
            // The bar begins at exp_begin, 20, so a value above that shows it is moving, and 80 is
            // its end.
            const float fill = view->progress()->getPercentage();
            if (!barAt && fill > 20)
                barAt = t;
            if (!barEnd && fill >= 80)
                barEnd = t;
            m_harness.stepFrame();
        }
        // Two frames of tolerance, about 0.033 s, since times are sampled once per frame.
        const double frame = 2.0 / 60;
        for (size_t i = 0; i < c.stars.size(); ++i)
            EXPECT_NEAR(starTimes[i], c.stars[i], frame) << c.star << " star " << i;
        for (size_t i = c.stars.size(); i < starTimes.size(); ++i)
            EXPECT_LT(starTimes[i], 0) << c.star << " an unearned star stays dark";
        // A mismatch must stop the test here, because the optionals are dereferenced below.
        ASSERT_EQ(titleAt.has_value(), c.title.has_value()) << c.star << c.anim << c.tStar;
        if (c.title) {
            EXPECT_NEAR(*titleAt, *c.title, frame) << c.star;
        }
        ASSERT_EQ(barAt.has_value(), c.barStart.has_value()) << c.star << c.anim << c.tStar;
        if (c.barStart) {
            EXPECT_NEAR(*barAt, *c.barStart, frame) << c.star;
            // The bar takes 0.6 s whatever its start: begun at 1.3 s, it ends at 1.9 s.
            EXPECT_NEAR(*barEnd, *c.barStart + 0.6, frame) << c.star;
        }
        // Puts the base scene back on top, so the next case opens its board from the same state.
        m_harness.runtime().popScene();
        m_harness.stepFrame();
    }
}

TEST_F(FightResultWorld, MoneyRowsFillThePanelFromTheTopAndAHiddenBarStillEndsInTheLevelUp)
{
    // Zero rows checks that an empty list still leads to the level-up.
    for (const size_t n : {0u, 1u, 3u}) {
        Json money = Json::array();
        for (size_t i = 0; i < n; ++i)
            money.push_back({{"name", i == 1 ? std::string(8000, 'm') : "m" + std::to_string(i)}, {"type", 1}, {"num", 10}});
        // Set anew in each round and before open(), because the board takes it and leaves null
        // behind.
        LEVEL_UP() = kLevelUp;
        auto view = open(win({{"money", money}, {"exp_end", 50}, {"level", ""}}));
        EXPECT_TRUE(LEVEL_UP().is_null()) << "the win board takes the level-up";
        ASSERT_EQ(view->moneyRows().size(), n);
        const float panelHeight = 300;
        for (size_t k = 0; k < n; ++k) {
            // The rows share the panel's 300 less a margin of 20 at both ends. Three rows get
            // 86.67 each, with centres at 63.33, 150 and 236.67; one row sits at 150. With no rows
            // the loop body, and so the division, never runs.
            const float pitch = (panelHeight - 40) / static_cast<float>(n);
            // moneyRows() runs from the last entry up; its first label holds the entry's name.
            auto* name = dynamic_cast<engine::Label*>(view->moneyRows()[k]->getChildren().front().get());
            ASSERT_NE(name, nullptr);
            // Row 0 is the lowest and holds the last entry: with three entries, k 0, 1, 2 map to
            // entries 2, 1, 0.
            const size_t entry = n - 1 - k;
            EXPECT_EQ(name->getString(), entry == 1 ? std::string(display::kNameChars - 1, 'm') + "\u2026"
                                                    : "m" + std::to_string(entry))
                << "a long caption is cut to its row";
            EXPECT_NEAR(name->getPositionY(), 20 + pitch / 2 + pitch * static_cast<float>(k), 0.01);
        }
        auto* bar = view->content()->getChildByName("expBar");
        ASSERT_NE(bar, nullptr);
        // An empty level text hides the bar, but its run still has to finish for the level-up to
        // follow.
        EXPECT_FALSE(bar->isVisible());
        m_harness.advance(2.0);
        ASSERT_NE(view->levelUpBoard(), nullptr) << n;
        m_harness.runtime().popScene();
        m_harness.stepFrame();
    }
}

TEST_F(FightResultWorld, AnEarlyTapShowsTheLevelUpOnceWithEachSoundOnce)
{
    LEVEL_UP() = kLevelUp;
    auto view = open(win({{"star", 2}, {"star_anim", 1}, {"t_star", 1}, {"exp_end", 60}, {"level", "Lv"}}));
    m_harness.advance(0.9);   // the second star is flying; the bar runs from 1.3 s
    m_harness.tap(engine::Vec2{375, 300});
    m_harness.advance(0.2);
    // The tap fills the bar to 100, not to the 60 it was heading for.
    EXPECT_FLOAT_EQ(view->progress()->getPercentage(), 100);
    EXPECT_FALSE(view->goOnButtonNode()->isTouchEnabled()) << "taps refused until the level-up board";
    // This second tap falls between the skip and the board, and it must neither send a claim nor
    // leave the fight.
    m_harness.tap(engine::Vec2{375, 300});
    m_harness.advance(0.2);
    EXPECT_FALSE(view->claimSent());
    EXPECT_FALSE(onBase());
    m_harness.advance(2.0);   // the bar's own end starts the animation again, silently
    // Both the tap and the bar's own end lead to the level-up, so a count of one shows that the
    // second path adds no sound.
    EXPECT_EQ(plays(display::SOUND_PATH_LEVELUP), 1);
    EXPECT_EQ(plays(display::SOUND_PATH_LEVELUP1), 1);
    EXPECT_EQ(plays(display::SOUND_PATH_FIGHTWIN), 1);
    ASSERT_NE(view->levelUpBoard(), nullptr);
    // Searches the whole scene, as a second board would not show up through levelUpBoard().
    EXPECT_EQ(engine::NodeQuery::findAll(*m_harness.scene(), [](const engine::Node& n) {
                  return n.getName() == "levelUpBoard";
              }).size(),
              1u);
    EXPECT_TRUE(view->goOnButtonNode()->isTouchEnabled());

    // Rows from the top, 70 apart; the last has no arrow.
    auto* rows = view->levelUpBoard()->getChildByName("levelUpRows");
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->getChildren().size(), 3u);
    const auto& children = rows->getChildren();
    // Child 0 is the lowest row and child 2 the highest, two steps of 70 above it.
    EXPECT_FLOAT_EQ(children[2]->getPositionY() - children[0]->getPositionY(), 140);
    EXPECT_NE(children[2]->getChildByName("levelUpArrow"), nullptr) << "the first entry, on top";
    EXPECT_EQ(children[0]->getChildByName("levelUpArrow"), nullptr) << "the third entry has no `new`";

    m_harness.tap(engine::Vec2{375, 300});
    m_harness.advance(0.3);
    EXPECT_TRUE(onBase()) << "no award: the tap after the level-up board leaves";
}

TEST_F(FightResultWorld, TheTutorialFightLeavesAtOnceAndKeepsTheLevelUp)
{
    LEVEL_UP() = kLevelUp;
    // Stage 10 leaves without a tap although an award is given. The returned pointer keeps the
    // board readable after its scene is gone.
    auto view = open(win({{"award", "a1"}}, {{"stage", 10}}));
    m_harness.advance(0.1);
    EXPECT_TRUE(onBase());
    // The board was never built, and so the level-up was not taken from the global either.
    EXPECT_EQ(view->content(), nullptr);
    EXPECT_EQ(LEVEL_UP(), kLevelUp);
}

TEST_F(FightResultWorld, LoseButtonsGoOnOrNavigate)
{
    startServer(fakeserver::Json::array());       // records what the buttons would send
    const Json title = Json::array({{{"type", 0}, {"content", "Train"}}});
    struct Case {
        Json entry;
        bool leaves;
        std::vector<std::string> opened;
    };
    const std::vector<Case> cases{
        {{{"title", title}, {"action", 3}, {"url", "https://example.org/help"}}, true, {"https://example.org/help"}},
        {{{"title", title}, {"action", 3}}, true, {}},                           // no url: go-on
        {{{"title", title}, {"action", 1}, {"url", "/main/train"}}, true, {}},   // go-on, no request
    };
    for (const Case& c : cases) {
        m_opened.clear();
        LEVEL_UP() = kLevelUp;
        // A result without the win flag gives the lose board. The second entry has just a title
        // and is there to check order and spacing.
        auto view = open({{"result", {{"title", "lost"}, {"button", Json::array({c.entry, {{"title", title}}})}}}});
        EXPECT_EQ(LEVEL_UP(), kLevelUp) << "the lose board leaves the level-up";
        ASSERT_EQ(view->suggestionButtons().size(), 2u);
        EXPECT_FLOAT_EQ(view->suggestionButtons()[1]->getPositionY() - view->suggestionButtons()[0]->getPositionY(),
                        100);
        m_harness.advance(0.4);
        m_harness.tap(*view->suggestionButtons()[1]);   // the first entry stands on top
        m_harness.advance(0.3);
        EXPECT_EQ(onBase(), c.leaves) << c.entry.dump();
        EXPECT_EQ(m_opened, c.opened) << c.entry.dump();
        // A case that did not leave is popped here, so it cannot spoil the next one.
        if (!onBase())
            m_harness.runtime().popScene();
        m_harness.stepFrame();
    }
    EXPECT_EQ(plays(display::SOUND_PATH_FIGHTLOSE), 3);
    // Any request sent by a button must have reached the server before it is counted.
    settleRequests();
    EXPECT_EQ(claims(), 0u) << "action 1 goes on without its own request";

    // A lose board without buttons takes a tap anywhere as go-on; so does a missing result.
    open(Json::object());
    m_harness.advance(0.4);
    // Waiting alone must not leave, so the exit below is the tap's doing.
    EXPECT_FALSE(onBase());
    m_harness.tap(engine::Vec2{375, 600});
    m_harness.advance(0.3);
    EXPECT_TRUE(onBase());
}

TEST_F(FightResultWorld, TheClaimIsSentOnceAndEveryOutcomeLeavesTheFight)
{
    // The award parameter picks the outcome: "list" returns awards and a drawing, "none" succeeds
    // with no data, and "broken" cannot be parsed.
    startServer(fakeserver::Json::parse(R"([
        {"path": "/award/get_award_fight", "params": {"award": "list"},
         "reply": {"body": {"ok": 1, "data": {"award": [{"type": 1, "ico": 1001, "name": "c", "sort": 1}],
                                               "award_draft": {"id": 3}}}}},
        {"path": "/award/get_award_fight", "params": {"award": "none"}, "reply": {"body": {"ok": 1, "data": {}}}},
        {"path": "/award/get_award_fight", "params": {"award": "broken"}, "reply": {"raw": "not a reply"}}
    ])"));
    struct Case {
        const char* award;
        int stage;
        bool revealed;
        const char* music;                        // what plays when the player is back
    };
    // The stage decides the music on return: 1 gives the fight menu's track and 3 the other one.
    for (const Case& c : {Case{"list", 1, true, display::MUSIC_PATH_FIGHT_MENU},
                          Case{"none", 3, false, display::MUSIC_PATH_ZHUYE},
                          Case{"broken", 1, false, display::MUSIC_PATH_FIGHT_MENU}}) {
        // The server's record runs on over the cases, so each is measured against its own starting
        // count.
        const size_t before = claims();
        auto view = open(win({{"award", c.award}}, {{"stage", c.stage}}));
        m_harness.advance(0.4);
        m_harness.tap(engine::Vec2{375, 300});
        // The second tap comes while the claim is still under way and must not send another.
        m_harness.tap(engine::Vec2{375, 300});
        settleRequests();
        EXPECT_EQ(claims(), before + 1) << c.award;
        // The award is cleared in all three cases, the failed one included, so it cannot be
        // claimed again from this board.
        EXPECT_TRUE(view->award().is_null()) << c.award;
        if (c.revealed) {
            ASSERT_NE(m_harness.scene(), m_base.get());
            EXPECT_NE(m_harness.findByClass("AwardShowCtrl"), nullptr);
            // The number of taps the reveal needs is not fixed here; three is the limit, so a
            // stuck reveal fails the test instead of looping forever.
            for (int tap = 0; tap < 3 && !m_harness.findByClass("DrawingView"); ++tap) {
                m_harness.tap(engine::Vec2{375, 600});
                m_harness.advance(0.5);
            }
            ASSERT_NE(m_harness.findByClass("DrawingView"), nullptr) << "the reveal hands the drawing on";
            EXPECT_NE(m_harness.scene(), m_base.get());
            // The drawing is closed the same way, and only then may the base scene be back.
            for (int tap = 0; tap < 3 && !onBase(); ++tap) {
                m_harness.tap(engine::Vec2{375, 600});
                m_harness.advance(0.5);
            }
        }
        EXPECT_TRUE(onBase()) << c.award;
        // Compares the end of the path, because the file was found under the temporary folder.
        EXPECT_TRUE(endsWith(lastMusic(), c.music)) << c.award << ": " << lastMusic();
    }
}

}  // namespace
