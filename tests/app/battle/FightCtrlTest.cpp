// The fight scene on the null renderer and the virtual clock, with taps through
// the real dispatcher and the fake server on 127.0.0.1: the slot table and the
// placing, the speed and skip controls, the opening, the story, the chat, the
// tips panel and the clean-up after the pop.
#include "app/battle/FightCtrl.h"
#include "app/battle/HeroShadowView.h"
#include "app/battle/result/FightResultView.h"
#include "app/battle/support/FightEvents.h"
#include "app/chat/BarrageCtrl.h"
#include "app/chat/BulletCommentSwitches.h"
#include "app/core/AppScene.h"
#include "app/core/channel/LoggedChannelService.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/support/RecordingFrameServices.h"
#include "app/core/support/TestApp.h"
#include "app/core/support/TestServer.h"
#include "app/widgets/story/StoryView.h"
#include "data/JsonRead.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/FakeAudioBackend.h"
#include "engine/core/Runtime.h"
#include "engine/files/Files.h"
#include "engine/files/TempDir.h"
#include "engine/label/Label.h"
#include "engine/menu/PictureButton.h"
#include "engine/sprites/Sprite.h"
#include "harness/EngineHarness.h"
#include "platform/http/HttpClient.h"
#include "platform/store/KvStore.h"
#include "quillkit/display/DisplaySound.h"
#include "quillkit/display/ToolkitAudio.h"
#include "quillkit/ui/UIButton.h"

#include "FakeServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

// Keys in `extra` overwrite the defaults, so a test can add a scale or skills, or replace the icon
// or level.
Json hero(const std::string& no, Json extra = Json::object())
{
    Json record{{"no", no}, {"name", "名字" + no}, {"ico", 205}, {"level", 12}};
    record.update(extra);
    return record;
}

// A record of one combatant a side with a few basic attacks, each taking 10 hp.
Json duel(Json info = Json::object())
{
    // The list opens with a round marker and goes on with four attacks that take turns: l1 hits r1
    // for i = 0 and 2, r1 hits l1 for i = 1 and 3.
    Json process = Json::array({{{"t", 1}, {"round", 1}}});
    for (int i = 0; i < 4; ++i)
        process.push_back(
            {{"t", 2},
             {"do", {{"no", i % 2 ? "r1" : "l1"}, {"atk", 1}}},
             {"tag", Json::array({{{"no", i % 2 ? "l1" : "r1"}, {"ef", Json::array({Json::array({"sub", 10})})}}})}});
    // With an empty `info` the fight has no stage, chat or extra controls, so each test names just
    // the settings it is about. The result is a win; tests that need a loss replace it.
    return {{"info", std::move(info)},
            {"team_l", Json::array({hero("l1")})},
            {"team_r", Json::array({hero("r1")})},
            {"process", process},
            {"result", {{"win", 1}, {"round", 1}}}};
}

// Pushes fight scenes over an empty base scene and takes them off again. The stored speed,
// USER_DATA, LEVEL_UP and the game's speed are shared state that outlives a single fight, so tests
// that open several in a loop reset what they depend on before each.
class FightScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_base = m_harness.runEmptyScene();
        m_app.context().attach(m_harness.runtime());
        m_app.context().setFrame(m_frame);
        m_app.context().setChannel(m_channel);
        // Files must exist at these paths for the audio engine to find them through the search
        // path below; what it then plays goes to the fake backend, which lists the calls.
        for (const char* path :
             {display::MUSIC_PATH_PK1, display::MUSIC_PATH_PK2, display::SOUND_PATH_ZYZT, display::MUSIC_PATH_ZHUYE})
            m_dir.write(path);
        m_files.setSearchPaths({m_dir.path()});
        auto backend = std::make_unique<engine::FakeAudioBackend>();
        // Taken before the backend is moved into the engine; the pointer is good only while that
        // engine is installed.
        m_audio = backend.get();
        ToolkitAudio::install(std::make_unique<engine::AudioEngine>(std::move(backend), m_files));
        const fakeserver::Json danmu{{"danmu", fakeserver::Json::array({{{"msg", "gg"}, {"color", 1}}})}};
        // The replies cover the two requests a fight makes here: the use of a skip ticket, and the
        // list of a stage's comments, with the single text "gg".
        m_server = apptest::startTestServer(
            "fight.json", fakeserver::Json::array({
                              {{"path", "/fight/use_skip"}, {"reply", {{"body", {{"ok", 1}}}}}},
                              {{"path", "/room/fightdanmu_list"}, {"reply", {{"body", {{"ok", 1}, {"data", danmu}}}}}},
                          }));
        // Needs the running server, so it comes after the start.
        apptest::signInTo(*m_server, *m_channel);
        // The speed is global and would otherwise carry over from the test before.
        gameSys().fightSpeed = 1;
    }
    void TearDown() override
    {
        // The client is shut down before the server stops, so no request is left waiting on a
        // server that has gone.
        m_app.context().http().shutdown();
        m_server->stop();
        // The audio engine was given m_files, a member of this fixture, so it is removed before
        // the members are destroyed.
        ToolkitAudio::install(nullptr);
    }

    // The scene of the reply pushed over the base, one frame run.
    FightCtrl& open(const Json& fight, Json reply = Json::object())
    {
        // A null fight leaves the key out altogether, which is how a test opens the scene with an
        // empty reply.
        if (!fight.is_null())
            reply["fight"] = fight;
        m_harness.runtime().pushScene(FightCtrl::scene(reply));
        // The scene is looked up after a frame has run, since a push or a pop is taken up with the
        // next frame.
        m_harness.stepFrame();
        auto* ctrl = dynamic_cast<FightCtrl*>(m_harness.scene()->getChildByName("FightCtrl"));
        EXPECT_NE(ctrl, nullptr);
        return *ctrl;
    }
    // The recorder keeps the requests of the whole test, so a test with several fights compares
    // against a running total.
    [[nodiscard]] std::vector<fakeserver::Json> requestsTo(const std::string& path) const
    {
        std::vector<fakeserver::Json> out;
        for (const auto& entry : m_server->recorder().entries("request"))
            if (entry["path"] == path)
                out.push_back(entry);
        return out;
    }
    [[nodiscard]] std::string lastMusic() const
    {
        // Searches from the newest call back. "playMusic " has ten characters, so substr(10)
        // leaves the path; an empty result means that no music has been played.
        for (auto call = m_audio->calls.rbegin(); call != m_audio->calls.rend(); ++call)
            if (call->rfind("playMusic ", 0) == 0)
                return call->substr(10);
        return "";
    }
    // Counts instead of looking one up, so a second board put over the first would be noticed.
    [[nodiscard]] int boards() const
    {
        int count = 0;
        for (const auto& child : m_harness.scene()->getChildByName("FightCtrl")->getChildren())
            count += child->getName() == FightCtrl::kResultName;
        return count;
    }
    void settleRequests() { apptest::settleRequests(m_harness, m_app.context()); }
    [[nodiscard]] FightResultView* board(FightCtrl& ctrl) const
    {
        return dynamic_cast<FightResultView*>(ctrl.getChildByName(FightCtrl::kResultName));
    }
    // Compares with the scene kept from SetUp, so it is true only when the fight has been popped
    // and the very same base is back.
    [[nodiscard]] bool onBase() const { return m_harness.scene() == m_base.get(); }
    // The first nine-slice background among `holder`'s children.
    [[nodiscard]] static engine::Node* backgroundOf(const engine::Node& holder)
    {
        for (const auto& child : holder.getChildren())
            if (std::string_view(child->className()) == "NineSliceSprite")
                return child.get();
        return nullptr;
    }
    // Played and loaded paths carry the temporary folder in front, so only their end can be
    // compared.
    [[nodiscard]] static bool endsWith(const std::string& text, const std::string& end)
    {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }

    // Maps the request names used by the code to the paths the fake server answers. Members are
    // destroyed in reverse order, so the app, declared first, outlives the harness and its scenes.
    apptest::TestApp m_app{
        R"({"serverApi": {"use_skip_fight": "/fight/use_skip", "fightget_danmu": "/room/fightdanmu_list"}})"};
    EngineHarness m_harness;
    std::shared_ptr<engine::Scene> m_base;
    std::shared_ptr<apptest::RecordingFrameServices> m_frame = std::make_shared<apptest::RecordingFrameServices>();
    std::shared_ptr<LoggedChannelService> m_channel = std::make_shared<LoggedChannelService>();
    TempDir m_dir;
    engine::Files m_files;
    engine::FakeAudioBackend* m_audio = nullptr;
    std::unique_ptr<fakeserver::FakeServer> m_server;
};

TEST(FightSlots, TheWalkGivesTheSixteenSlotsMirroredOnTheRight)
{
    // Odd slots stand at x 217 and even ones at 80. Each further pair is 180 lower: 509, 329, 149,
    // -31 and 600, 420, 240, 60. The right side mirrors x in a width of 750, so r1 is at 750 - 217
    // = 533.
    const std::vector<std::pair<int, engine::Vec2>> left{{1, {217, 509}}, {2, {80, 600}}, {3, {217, 329}},
                                                         {4, {80, 420}},  {5, {217, 149}}, {6, {80, 240}},
                                                         {7, {217, -31}}, {8, {80, 60}}};
    const auto slots = FightCtrl::walkSlots();
    ASSERT_EQ(slots.size(), 16u);
    for (const auto& [n, point] : left) {
        EXPECT_EQ(slots.at("l" + std::to_string(n)), point) << n;
        EXPECT_EQ(slots.at("r" + std::to_string(n)), (engine::Vec2{750 - point.x, point.y})) << n;
    }
}

TEST_F(FightScene, PlacesEachSlotOnceAndRaisesOnlyScaledRightCombatants)
{
    Json fight = duel();
    // Of these six records three are placed: the second l1 finds its slot taken, the empty name
    // and r9 have no slot.
    fight["team_l"] = Json::array({hero("l1", {{"scale", 1.5}}), hero("l1"), hero(""), hero("l3")});
    fight["team_r"] = Json::array({hero("r9"), hero("r2", {{"scale", 1.5}})});
    FightCtrl& ctrl = open(fight);
    const auto& placed = ctrl.heroSprites();
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed.count("l1") + placed.count("l3") + placed.count("r2"), 3u);
    EXPECT_EQ(placed.at("l1")->getHero()->getNickName(), "名字l1");   // the first record of the slot
    // This l1 is scaled by 1.5 as well, yet stays on its slot point, because the raise is for the
    // right side.
    EXPECT_EQ(placed.at("l1")->restPosition(), (engine::Vec2{217, 509}));
    EXPECT_EQ(placed.at("l3")->getLocalZOrder(), 3);
    const auto& right = placed.at("r2");
    const float height = right->getContentSize().height;
    // r2 starts from y 600 and is raised by a quarter of its height, half of the extra 0.5 in
    // scale, less 6.75. A card 200 high would rest at 600 + 50 - 6.75 = 643.25.
    EXPECT_NEAR(right->restPosition().y, 600 + height * 0.25f - 6.75f, 1e-3);
    EXPECT_EQ(right->restPosition().x, 670);
    // The drawing order is the slot number, as with l3 above.
    EXPECT_EQ(right->getLocalZOrder(), 2);
    EXPECT_EQ(right->superAniNode.lock(), ctrl.animationLayer());
}

TEST_F(FightScene, SpeedFollowsTheStoredValueTheLimitAndTheTaps)
{
    // One fight with a stored speed and the server's limit; the taps are given by the speeds they
    // should lead to.
    struct Case {
        const char* name;
        // The speed saved by an earlier fight; 0 falls back to speed 1.
        int stored;
        int limit;
        // 1 shows the speed button and 0 hides it; the stored speed is used either way.
        int show;
        std::vector<int> shownAfterTaps;   // the first entry: the speed at build
        // True when the stored speed had to be lowered, which the info bar explains as soon as the
        // scene is built.
        bool infoAtBuild;
    };
    // A tap goes from 1 to 2 to 3 and back to 1, but a step above the limit ends at 1 instead.
    // With limit 2 the next speed after 2 would be 3, so it returns to 1; with limit 1 each tap
    // stays at 1.
    const std::vector<Case> cases{
        {"stored above the limit", 3, 2, 1, {1}, true},
        {"the cycle of limit 3", 3, 3, 1, {3, 1, 2, 3, 1}, false},
        {"limit 1", 0, 1, 1, {1, 1, 1}, false},
        {"limit 2", 0, 2, 1, {1, 2, 1, 2}, false},
        {"no button", 2, 3, 0, {2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to be stored before the scene opens, as the speed is read while it is built.
        m_app.context().store().setInteger(FightCtrl::kSpeedKey, c.stored);
        gameSys().fightSpeed = 1;
        FightCtrl& ctrl = open(duel({{"speed_show", c.show}, {"speed_limit", c.limit}, {"speed_info", "慢一点"}}));
        EXPECT_EQ(gameSys().fightSpeed, c.shownAfterTaps[0]);
        EXPECT_EQ(ctrl.infoBar()->isVisible(), c.infoAtBuild);
        EXPECT_FALSE(ctrl.speedButton()->isVisible());
        m_harness.advance(2.25);   // the controls are out
        EXPECT_EQ(ctrl.speedButton()->isVisible(), c.show == 1);
        // The hint stands beside a shown button as long as the speed is below the limit, and goes
        // once the limit is reached.
        EXPECT_EQ(ctrl.speedHint()->isVisible(), c.show == 1 && c.limit != gameSys().fightSpeed);
        for (size_t tap = 1; tap < c.shownAfterTaps.size(); ++tap) {
            // Hidden by hand before each tap, so that a visible bar afterwards is the work of that
            // tap.
            ctrl.infoBar()->setVisible(false);
            m_harness.tap(*ctrl.speedButton());
            EXPECT_EQ(ctrl.shownSpeed(), c.shownAfterTaps[tap]) << "tap " << tap;
            EXPECT_EQ(gameSys().fightSpeed, c.shownAfterTaps[tap]);
            EXPECT_EQ(ctrl.speedHint()->isVisible(), c.shownAfterTaps[tap] != c.limit);
            // Above the limit the tap falls back to 1 and says why.
            const bool above = c.shownAfterTaps[tap - 1] % 3 + 1 > c.limit;
            // With limit 2 and speed 2 the sum is 2 % 3 + 1 = 3, which is above, so the bar shows.
            // With limit 3 and speed 3 it is 3 % 3 + 1 = 1: an ordinary wrap without a message.
            EXPECT_EQ(ctrl.infoBar()->isVisible(), above);
            if (above) {
                EXPECT_EQ(ctrl.infoLabel()->getString(), "慢一点");
            }
        }
        // A second store opened on the same folder sees what has reached the disk, not what the
        // app holds in memory.
        const platform::KvStore reread(m_app.folder());
        EXPECT_EQ(reread.getInteger(FightCtrl::kSpeedKey), c.shownAfterTaps.back());   // flushed at once
        m_harness.runtime().popScene();
        m_harness.stepFrame();
    }
}

TEST_F(FightScene, SkipSendsOnceWhenAllowedAndShowsTheTextWhenNot)
{
    // One fight with its skip settings from the server and what the taps on the skip button should
    // lead to.
    struct Case {
        const char* name;
        // 1 shows the button and its counter; with 2 both stay hidden and a tap on their place
        // does nothing.
        int show;
        // With 0 the button is there, but a tap shows the skip_info text instead of skipping.
        int enable;
        int num;
        int taps;
        size_t requests;
        int boards;
        std::string counter;
        // What the skip leaves in USER_DATA: the number of tickets left, or null when no skip took
        // place.
        Json skipFight;
    };
    // The accepted case taps twice for one request and one board, and takes one ticket, 3 to 2.
    // With no ticket the skip still goes through and the count stays at 0 instead of falling below
    // it.
    const std::vector<Case> cases{
        {"refused", 1, 0, 3, 2, 0, 0, "跳过卷轴 x3", nullptr},
        {"accepted", 1, 1, 3, 2, 1, 1, "跳过卷轴 x2", 2},
        {"the last ticket", 1, 1, 1, 1, 1, 1, "跳过卷轴 x0", 0},
        {"no ticket", 1, 1, 0, 1, 1, 1, "跳过卷轴 x0", 0},
        {"dimmed", 2, 1, 3, 1, 0, 0, "跳过卷轴 x3", nullptr},
    };
    // The expected total over all cases so far: 0, 1, 2, 3 and again 3.
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the case before left behind, or the null expected of a refused skip would
        // find an old number.
        USER_DATA().erase("skip_fight");
        Json fight = duel({{"skip_show", c.show}, {"skip_enable", c.enable}, {"skip_num", c.num}, {"skip_info", "不能跳过"}});
        // A loss with a suggestion: its board holds every touch and stays, so a second tap stays in the fight.
        fight["result"] = {{"round", 1},
                           {"title", "输了"},
                           {"button", Json::array({{{"title", Json::array({{{"type", 0}, {"content", "练"}}})}}})}};
        FightCtrl& ctrl = open(fight);
        EXPECT_FALSE(ctrl.skipButton()->isVisible());
        m_harness.advance(2.25);
        EXPECT_EQ(ctrl.skipButton()->isVisible(), c.show == 1);
        EXPECT_EQ(ctrl.skipCounter()->isVisible(), c.show == 1);
        for (int tap = 0; tap < c.taps; ++tap) {
            ctrl.infoBar()->setVisible(false);
            m_harness.tap(*ctrl.skipButton());   // after a skip the board's own control takes it
            if (c.enable == 0) {
                EXPECT_TRUE(ctrl.infoBar()->isVisible()) << "tap " << tap;
                EXPECT_EQ(ctrl.infoLabel()->getString(), "不能跳过");
            }
        }
        // Waits for the requests to finish before they are counted; otherwise a late one would be
        // missed here and counted in the next case.
        settleRequests();
        sent += c.requests;
        EXPECT_EQ(requestsTo("/fight/use_skip").size(), sent);
        EXPECT_EQ(boards(), c.boards);
        EXPECT_EQ(ctrl.skipCounter()->getString(), c.counter);
        EXPECT_EQ(field(USER_DATA(), "skip_fight"), c.skipFight);
        m_harness.runtime().popScene();
        m_harness.stepFrame();
    }
}

TEST_F(FightScene, ASkipDuringTheOpeningStopsItBeforeTheStartEffects)
{
    battletest::FightEvents events;
    Json fight = duel({{"skip_show", 1}, {"skip_enable", 1}, {"skip_num", 2}});
    fight["start"] = Json::array({{{"no", "l1"}, {"ef", Json::array({{"hp", 50}})}}});
    FightCtrl& ctrl = open(fight);
    // After 2.22 s the button can be tapped while the opening, about 3 s long, is still under way.
    m_harness.advance(2.22);
    m_harness.tap(*ctrl.skipButton());
    EXPECT_TRUE(ctrl.jumped());
    EXPECT_EQ(boards(), 1);
    // Long enough for the opening to have ended and the start effects to have shown, had the skip
    // not stopped them.
    m_harness.advance(3);
    EXPECT_FALSE(ctrl.openingDone());
    EXPECT_TRUE(events.lines({FightEvent::Kind::PairShown, FightEvent::Kind::Number}).empty());
    // The index stands beyond the last step, so the playback has nothing left to play under the
    // board.
    EXPECT_EQ(ctrl.playback()->fightIndex(), static_cast<int>(ctrl.record().process.size()) + 1);
}

TEST_F(FightScene, TheFirstTurnIconStandsBeyondTheInnerEndOfTheFirstSidesTitle)
{
    for (const char* first : {"l", "r"}) {
        SCOPED_TRACE(first);
        // The two names differ much in length, so an icon placed by the wrong side's title would
        // miss its point.
        FightCtrl& ctrl = open(duel({{"first", first}, {"name_l", "一个很长很长很长的左边名字"}, {"name_r", "右"}}));
        // Just past the 2 s banner and the 0.2 s the icon needs to reach its full size.
        m_harness.advance(2.3);
        ASSERT_NE(ctrl.firstIcon(), nullptr);
        ASSERT_EQ(ctrl.firstIcon()->getParent(), &ctrl);
        const float h = ctrl.getContentSize().height;
        // The icon's centre is 40 beyond the title's inner end. For a title 200 wide that is x 240
        // on the left and 750 - 200 - 40 = 510 on the right.
        const float x = std::string(first) == "l" ? ctrl.leftTitle()->getContentSize().width + 40
                                                  : 750 - ctrl.rightTitle()->getContentSize().width - 40;
        EXPECT_EQ(ctrl.firstIcon()->getPosition(), (engine::Vec2{x, h - 30}));
        EXPECT_FLOAT_EQ(ctrl.firstIcon()->getScale(), 1);
        m_harness.runtime().popScene();
        m_harness.stepFrame();
    }
    EXPECT_TRUE(std::any_of(m_audio->loadedPaths.begin(), m_audio->loadedPaths.end(),
                            [](const std::string& path) { return endsWith(path, display::SOUND_PATH_ZYZT); }));
}

TEST_F(FightScene, AStoryPlaysFirstWithTheFieldEmptyAndTheMusicAfterIt)
{
    USER_DATA()["script1"] = Json::array({{{"content", Json::array({{{"text", "来吧"}}})}}});
    FightCtrl& ctrl = open(duel());
    // The script is taken out when the scene is built, so the next fight does not play it again.
    EXPECT_FALSE(has(USER_DATA(), "script1"));
    ASSERT_NE(ctrl.story(), nullptr);
    EXPECT_EQ(ctrl.story()->getLocalZOrder(), FightCtrl::kStoryZ);
    // Without a story the opening would be about over by now; here no combatant is placed and no
    // music has started, as both wait for the story's end.
    m_harness.advance(3);
    EXPECT_TRUE(ctrl.heroSprites().empty());
    EXPECT_EQ(lastMusic(), "");
    // Taps the story on until it leaves the scene, four times at most, so a story that does not
    // end fails the check below instead of looping on.
    for (int i = 0; i < 4 && ctrl.story()->getParent(); ++i) {
        m_harness.tap(engine::Vec2{375, 600});
        m_harness.advance(0.5);
    }
    ASSERT_EQ(ctrl.story()->getParent(), nullptr);
    EXPECT_EQ(ctrl.heroSprites().size(), 2u);
    EXPECT_TRUE(endsWith(lastMusic(), display::MUSIC_PATH_PK1));
}

TEST_F(FightScene, ChatComesWithAStageIdAndTheChannelListAlways)
{
    // Stands in the base scene beneath the fight. The fight hands it the list of chat channels,
    // with or without a chat layer of its own.
    auto mainLayer = BaseCtrl::create<BarrageCtrl>();   // the main scene's chat layer
    m_base->addChild(mainLayer);
    // A stage without a stage_id: no chat layer is made and no comments are asked for.
    FightCtrl& plain = open(duel({{"stage", 1}}));
    settleRequests();
    EXPECT_EQ(plain.barrage(), nullptr);
    EXPECT_TRUE(requestsTo("/room/fightdanmu_list").empty());
    // The first channel has type 4 in a fight without a stage id and type 3 in one with it, as
    // checked further down; the world channel follows.
    ASSERT_NE(mainLayer->leftListData(), nullptr);
    EXPECT_EQ(*mainLayer->leftListData(),
              Json::parse(R"([{"chat_type":4,"title":"关卡","priority":1},{"chat_type":1,"title":"世界"}])"));
    m_harness.runtime().popScene();
    m_harness.stepFrame();

    FightCtrl& staged = open(duel({{"stage", 3}, {"stage_id", 77}}));
    ASSERT_NE(staged.barrage(), nullptr);
    EXPECT_EQ(staged.barrage()->getLocalZOrder(), FightCtrl::kBarrageZ);
    EXPECT_EQ(staged.barrage()->barrageType, FightCtrl::kBarrageKind);
    EXPECT_EQ(staged.barrage()->fightInfo, (Json{{"stage_id", 77}, {"stage", 3}}));
    settleRequests();
    const auto asked = requestsTo("/room/fightdanmu_list");
    ASSERT_EQ(asked.size(), 1u);
    // The recorder gives the parameters as pairs of texts; a map makes them easy to look up, and
    // the numbers are compared as text.
    std::map<std::string, std::string> params;
    for (const auto& pair : asked[0]["params"])
        params[pair[0].get<std::string>()] = pair[1].get<std::string>();
    EXPECT_EQ(params["stage_id"], "77");
    // The request's type is the fight's stage number.
    EXPECT_EQ(params["type"], "3");
    EXPECT_EQ(mainLayer->leftListData()->at(0)["chat_type"], 3);
    m_harness.advance(1);
    EXPECT_NE(m_harness.findByText("gg"), nullptr);   // the stage's comments fly
    m_harness.runtime().popScene();
    m_harness.stepFrame();

    // The switch hides the comments but does not hold back the request: the count below rises to 2
    // while no "gg" appears.
    BulletCommentSwitches::setDanmuCloseState(FightCtrl::kFightDanmuSwitch, true);
    open(duel({{"stage", 3}, {"stage_id", 78}}));
    settleRequests();
    m_harness.advance(1);
    EXPECT_EQ(requestsTo("/room/fightdanmu_list").size(), 2u);
    EXPECT_EQ(m_harness.findByText("gg"), nullptr);   // switched off
}

TEST_F(FightScene, TheOpeningRunsItsPausesAndAnEmptyReplyEndsOnTheBoard)
{
    FightCtrl& ctrl = open(duel());
    // The pauses add up to 2 + 0.2 + 0.3 + 0.2 + 0.3 = 3.0 s, checked at 2.9 s and again at 3.1 s.
    m_harness.advance(2.9);
    EXPECT_FALSE(ctrl.openingDone());   // 2 s banner, 0.2 s icon, 0.3 s, 0.2 s plates, 0.3 s
    m_harness.advance(0.2);
    EXPECT_TRUE(ctrl.openingDone());
    m_harness.runtime().popScene();
    m_harness.stepFrame();

    // Without a fight in the reply the opening takes the same time, and as there are no steps to
    // play the board follows directly.
    FightCtrl& empty = open(nullptr);
    EXPECT_TRUE(empty.heroSprites().empty());
    m_harness.advance(2.9);
    EXPECT_EQ(boards(), 0);
    m_harness.advance(0.2);
    EXPECT_EQ(boards(), 1);
}

TEST_F(FightScene, TheTipsPanelSizesByItsSkillsAndClosesThreeWays)
{
    // Each row of skills adds 65 and holds two: none gives 123, one gives 123 + 65 = 188, and
    // three fill two rows, 123 + 130 = 253.
    for (const auto& [skills, height] : std::vector<std::pair<size_t, float>>{{0, 123}, {1, 188}, {3, 253}})
        EXPECT_EQ(FightCtrl::tipsHeight(skills), height) << skills;

    Json fight = duel();
    Json skills = Json::array();
    for (int i = 0; i < 3; ++i)
        skills.push_back({{"type", 2}, {"ico", 100 + i}, {"name", "技能" + std::to_string(i)}, {"sort", 2}});
    // l1 has three skills and l2 none, so the panel's height tells whose panel is up.
    fight["team_l"] = Json::array({hero("l1", {{"skill", skills}}), hero("l2")});
    FightCtrl& ctrl = open(fight);
    m_harness.advance(0.5);
    // Looks the panel up anew on each call, because the taps below replace and remove it.
    const auto tipsOf = [&] { return ctrl.getChildByTag(FightCtrl::kTipsTag); };
    const auto& first = ctrl.heroSprites().at("l1");
    const auto& second = ctrl.heroSprites().at("l2");

    const auto tap = [&](const engine::Node& node) {
        m_harness.tap(node);
        m_harness.advance(0.3);   // a combatant's button answers after its press feedback
    };
    tap(*first->tapButton());
    ASSERT_NE(tipsOf(), nullptr);
    EXPECT_EQ(tipsOf()->getContentSize(), (engine::Size{375, 253}));
    size_t cells = 0;
    for (const auto& child : tipsOf()->getChildren())
        cells += child->getName() == "skillCell";
    EXPECT_EQ(cells, 3u);

    tap(*second->tapButton());   // another combatant's panel replaces it
    ASSERT_NE(tipsOf(), nullptr);
    EXPECT_EQ(tipsOf()->getContentSize().height, 123);
    // getChildByTag stops at one match, so the children are counted to make sure the old panel is
    // gone.
    int panels = 0;
    for (const auto& child : ctrl.getChildren())
        panels += child->getTag() == FightCtrl::kTipsTag;
    EXPECT_EQ(panels, 1);

    // A point outside the panel and off the combatants.
    m_harness.tap(engine::Vec2{375, 1000});   // the tap-away area
    EXPECT_EQ(tipsOf(), nullptr);

    tap(*first->tapButton());
    ASSERT_NE(tipsOf(), nullptr);
    // A combatant faded to nothing opens no panel of its own, but the tap still closes the one
    // that is up.
    second->setOpacity(0);   // a faded-out combatant
    tap(*second->tapButton());
    EXPECT_EQ(tipsOf(), nullptr);
}

TEST_F(FightScene, AfterThePopNothingOfTheFightRunsAndTheBarrageIsFreed)
{
    battletest::FightEvents events;
    // Weak pointers, so that the test itself does not keep alive what it expects to be freed.
    std::weak_ptr<BarrageCtrl> barrage;
    std::weak_ptr<FightPlayback> playback;
    {
        FightCtrl& ctrl = open(duel({{"stage", 1}, {"stage_id", 5}}));
        barrage = ctrl.barrage();
        playback = ctrl.playback();
        // The opening takes 3.0 s, so the fight is popped while its steps are being played.
        m_harness.advance(3.3);   // into the steps
        ASSERT_TRUE(ctrl.openingDone());
    }
    m_harness.runtime().popScene();
    m_harness.stepFrame();
    const size_t heard = events.all().size();
    // Ample time for the remaining steps; had the playback outlived its scene, the event count
    // would grow.
    m_harness.advance(5);
    EXPECT_EQ(events.all().size(), heard);
    EXPECT_TRUE(barrage.expired());
    EXPECT_TRUE(playback.expired());
    EXPECT_EQ(m_harness.scene(), m_base.get());
}

TEST_F(FightScene, TheTutorialFightClosesItsSceneAfterItsLastStepAndAfterASkip)
{
    // A level-up that is waiting to be shown. The tutorial board must leave it as it is, so the
    // same value is expected at the end.
    const Json levelUp{{"info", "up"}, {"data", Json::array({{{"title", "Lv"}, {"old", 1}, {"new", 2}}})}};
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "a skip" : "the steps");
        LEVEL_UP() = levelUp;
        std::weak_ptr<FightPlayback> playback;
        {
            // Stage 10 is the tutorial fight, whose end closes the scene without a tap on its
            // board.
            FightCtrl& ctrl = open(duel({{"stage", 10}, {"skip_show", 1}, {"skip_enable", 1}, {"skip_num", 2}}));
            playback = ctrl.playback();
            // Skips after the opening, in the middle of the steps; the other round lets the steps
            // run to their end.
            if (skip) {
                ASSERT_TRUE(m_harness.runUntil([&] { return ctrl.openingDone(); }, 5));
                m_harness.tap(*ctrl.skipButton());   // closes the scene from inside the tap
            }
        }
        ASSERT_TRUE(m_harness.runUntil([&] { return onBase(); }, 20));
        // One more frame after the base is back, as the popped scene is let go when the frame
        // ends.
        m_harness.stepFrame();
        EXPECT_TRUE(playback.expired()) << "the scene and its playback go once the frame is over";
        // The fight's music has given way to that of the main scene.
        EXPECT_TRUE(endsWith(lastMusic(), display::MUSIC_PATH_ZHUYE)) << lastMusic();
        EXPECT_EQ(LEVEL_UP(), levelUp) << "the tutorial board takes no level-up";
    }
    settleRequests();
    // One request for the two rounds: the skip sends it, the fight played to its end does not.
    EXPECT_EQ(requestsTo("/fight/use_skip").size(), 1u);
}

TEST_F(FightScene, DuringTheLevelUpTapsOnSkipSpeedAndACombatantReachNothing)
{
    // The waiting level-up is taken by the win board, which locks its go-on button while it plays.
    LEVEL_UP() = Json{{"info", "up"}, {"data", Json::array({{{"title", "Lv"}, {"old", 1}, {"new", 2}}})}};
    Json fight = duel({{"skip_show", 1}, {"skip_enable", 1}, {"skip_num", 3}, {"speed_show", 1}, {"speed_limit", 3}});
    fight["team_l"] = Json::array({hero("l1", {{"skill", Json::array({{{"type", 2}, {"ico", 100}, {"name", "技"}}})}})});
    FightCtrl& ctrl = open(fight);
    ASSERT_TRUE(m_harness.runUntil([&] { return board(ctrl) != nullptr; }, 30)) << "the steps play to the board";
    FightResultView& shown = *board(ctrl);
    // The button refusing touches marks the start of the level-up; the taps have to fall between
    // this moment and its release.
    ASSERT_TRUE(m_harness.runUntil([&] { return !shown.goOnButtonNode()->isTouchEnabled(); }, 2));
    // A copy of the map, not a reference, so that a field rebuilt by a tap would differ from it.
    const auto field = ctrl.heroSprites();
    const int speed = gameSys().fightSpeed;

    m_harness.tap(*ctrl.skipButton());
    m_harness.tap(*ctrl.speedButton());
    m_harness.tap(*field.at("l1")->tapButton());
    // A combatant's button answers with a delay, so a panel opened by the tap would be up by the
    // time of the checks.
    m_harness.advance(0.3);
    // Confirms that the level-up was still running during the taps; if it had ended, the checks
    // below would prove nothing.
    ASSERT_FALSE(shown.goOnButtonNode()->isTouchEnabled()) << "still inside the level-up";
    settleRequests();
    EXPECT_TRUE(requestsTo("/fight/use_skip").empty());
    EXPECT_EQ(ctrl.skipCounter()->getString(), "跳过卷轴 x3");
    EXPECT_FALSE(ctrl.jumped());
    EXPECT_EQ(gameSys().fightSpeed, speed);
    EXPECT_EQ(ctrl.shownSpeed(), speed);
    EXPECT_EQ(ctrl.getChildByTag(FightCtrl::kTipsTag), nullptr);
    EXPECT_EQ(ctrl.heroSprites(), field) << "the field is not rebuilt under the board";
    EXPECT_FALSE(onBase());

    ASSERT_TRUE(m_harness.runUntil([&] { return shown.goOnButtonNode()->isTouchEnabled(); }, 3));
    m_harness.tap(*ctrl.skipButton());   // the go-on button takes it now: no award, the fight closes
    ASSERT_TRUE(m_harness.runUntil([&] { return onBase(); }, 1));
    // The last tap closed the board and was not taken as a skip, so the request count is still
    // zero.
    settleRequests();
    EXPECT_TRUE(requestsTo("/fight/use_skip").empty());
}

TEST_F(FightScene, TheInfoBarAndTheTipsPanelStandOnTheirBackgrounds)
{
    Json fight = duel({{"speed_show", 1}, {"speed_limit", 1}, {"speed_info", "慢一点"}});
    Json skills = Json::array();
    for (int i = 0; i < 3; ++i)
        skills.push_back({{"type", 2}, {"ico", 100 + i}, {"name", "技能" + std::to_string(i)}, {"sort", 2}});
    fight["team_l"] = Json::array({hero("l1", {{"skill", skills}})});
    FightCtrl& ctrl = open(fight);
    // Returns the background's box after checking that it covers its holder from corner to corner.
    // It is in the holder's own coordinates, so the holder's children can be compared with it
    // directly. Without a background the test has failed already, and an empty box is returned.
    const auto filled = [](const engine::Node& holder) {
        const engine::Node* back = backgroundOf(holder);
        EXPECT_NE(back, nullptr);
        if (!back)
            return engine::Rect{};
        EXPECT_EQ(back->getBoundingBox(), (engine::Rect{{0, 0}, holder.getContentSize()}));
        return back->getBoundingBox();
    };
    // Touching edges count as inside.
    const auto inside = [](const engine::Rect& outer, const engine::Rect& inner) {
        return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
               inner.maxY() <= outer.maxY();
    };

    // The text is set first, so that the bar is measured together with the label it carries.
    ctrl.setInfoText("一行字");
    const engine::Rect bar = filled(*ctrl.infoBar());
    EXPECT_TRUE(bar.containsPoint(ctrl.infoLabel()->getPosition()));

    m_harness.advance(0.5);
    m_harness.tap(*ctrl.heroSprites().at("l1")->tapButton());
    m_harness.advance(0.3);
    engine::Node* panel = ctrl.getChildByTag(FightCtrl::kTipsTag);
    ASSERT_NE(panel, nullptr);
    const engine::Rect box = filled(*panel);
    int cells = 0;
    for (const auto& child : panel->getChildren())
        if (child->getName() == "skillCell") {
            ++cells;
            EXPECT_TRUE(inside(box, child->getBoundingBox())) << cells;
        }
    // Guards the loop above, which would pass without a single check if no child had the name.
    EXPECT_EQ(cells, 3);
}

}  // namespace
