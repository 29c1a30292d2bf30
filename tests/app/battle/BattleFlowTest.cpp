// The demo world through the real login, on the real main scene, modal stack
// and tab stack: the recorded fight plays from its reply to the claim; a won fight claims its award once, reveals it and lands back
// on the main scene; a lost fight's suggestion opens its screen under the
// fight; a sweep board closes to the drawing; a lineup popup fills from the
// server's profile, and the chat card's one closes off the chat layer alone; the
// showcase fight plays every skill id to its loss board and back.
#include "app/battle/FightArt.h"
#include "app/battle/FightCtrl.h"
#include "app/battle/FightRecordParser.h"
#include "app/battle/support/FightEvents.h"
#include "app/battle/support/ShownBoard.h"
#include "app/battle/lineup/EnemyFormationCtrl.h"
#include "app/battle/result/FightResultView.h"
#include "app/chat/BarrageCtrl.h"
#include "app/core/AppContext.h"
#include "app/core/AppScene.h"
#include "app/core/FrameServices.h"
#include "app/core/login/LoginWorld.h"
#include "app/core/screens/ScreenNames.h"
#include "harness/LoggedInWorld.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/state/AppGlobals.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/skills/SkillRegistry.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/FakeAudioBackend.h"
#include "engine/core/NodeQuery.h"
#include "engine/core/Runtime.h"
#include "engine/label/Label.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/ResourceContext.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/views/TableView.h"
#include "quillkit/display/ToolkitAudio.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using logintest::kBound;

// Drives whole battle flows through the logged-in demo client with taps and simulated time, and
// judges them by the scene on top, the nodes found, the modal count and the number of requests per
// path. Each test logs in first, because that is when the main scene is remembered; a flow has
// come home when the current scene is that same pointer again. Result boards are reached in two
// ways: built straight from a small record, or at the end of a fight that plays through.
class BattleFlow : public apptest::LoggedInWorld<> {
protected:
    BattleFlow()
    {
        // Runs after the base class has booted the world. The installed engine is shared state
        // outside the fixture, so the destructor takes it out again, before the base class is torn
        // down.
        ToolkitAudio::install(std::make_unique<engine::AudioEngine>(std::make_unique<engine::FakeAudioBackend>()));
    }
    ~BattleFlow() override { ToolkitAudio::install(nullptr); }

    void logIn()
    {
        // The base class name is needed: this method hides the inherited one, and a bare call
        // would call itself.
        ASSERT_NE(LoggedInWorld::logIn(), nullptr);   // the demo player's role
        mainScene = app.scene();
    }
    // The result board in a scene of its own over the main scene, as the fight scene holds it.
    FightResultView& fightEnds(const Json& fight)
    {
        // The board's scene is pushed, not swapped in, so the main scene stays beneath it to
        // return to. The local handles end with this method; the returned reference relies on the
        // scene keeping the board as its child.
        auto scene = createScene(engine::Node::create<engine::Layer>());
        app.runtime().pushScene(scene);
        app.stepFrame();
        auto view = BaseCtrl::create<FightResultView>(FightRecordParser().parse(fight), true);
        scene->addChild(view);
        app.advance(0.5);
        return *view;
    }
    // Taps the screen's middle until `done`, at most `taps` times.
    bool tapUntil(const std::function<bool()>& done, int taps)
    {
        // The condition is tested before each tap, so no tap lands once the goal is reached. With
        // taps = 4 the loop makes at most four taps and gives each one up to 1.0 for its effect.
        for (int i = 0; i < taps && !done(); ++i) {
            app.tap(engine::Vec2{375, 600});
            app.runUntil(done, 1.0);
        }
        return done();
    }

    engine::Scene* mainScene = nullptr;
};

TEST_F(BattleFlow, AWonFightClaimsItsAwardOnceRevealsItAndLandsOnTheMainScene)
{
    logIn();
    fightEnds({{"info", {{"stage", 1}}},
               {"result", {{"win", 1}, {"star", 3}, {"t_star", 1}, {"title", "Cleared"}, {"award", "demo-award"}}}});
    // Two taps in a row on the same spot: the request count below must still be 1, so the second
    // one may not claim again.
    app.tap(engine::Vec2{375, 600});
    app.tap(engine::Vec2{375, 600});
    ASSERT_TRUE(app.runUntil([&] { return app.findByClass("AwardShowCtrl") != nullptr; }, kBound));
    EXPECT_EQ(requestCount("/award/get_award_fight"), 1u);
    EXPECT_NE(app.scene(), mainScene) << "the reveal replaced the fight scene";
    EXPECT_TRUE(tapUntil([&] { return app.scene() == mainScene; }, 4));
    // Counted again after the return, since the taps that closed the reveal must not have claimed
    // either.
    EXPECT_EQ(requestCount("/award/get_award_fight"), 1u);
}

TEST_F(BattleFlow, TheRecordedFightPlaysStepByStepToItsBoardAndTheClaimLandsOnTheMainScene)
{
    logIn();
    std::ifstream in(CLIENT_SOURCE_DIR "/tools/fakeserver/cases/demo/fights/fight_8v8.json");
    const Json recorded = Json::parse(in);
    // The expectation is drawn from the same record the server plays. A step with t 1 opens a
    // round and the last one seen sets lastRound; a step with t 2 is an action and adds its actor
    // and skill id, for example actor "r1" with skill 5 gives "r1 5".
    std::vector<std::string> expected;   // actor and skill id of each action step
    int lastRound = 1;
    for (const Json& step : recorded["fight"]["process"])
        if (step["t"] == 1)
            lastRound = step["round"].get<int>();
        else if (step["t"] == 2)
            expected.push_back(step["do"]["no"].get<std::string>() + " " + std::to_string(step["do"]["atk"].get<int>()));

    // Listening starts before the request, so that the first skill of the fight is not missed.
    battletest::FightEvents events;
    main->sendRequest("fightcombat", [](const Json&) {}, Json{{"ruid", 200001}});
    FightCtrl* fight = nullptr;
    // The search stores what it finds in fight while it tests it, so the pointer is set as soon as
    // the wait succeeds.
    ASSERT_TRUE(app.runUntil(
        [&] { return (fight = dynamic_cast<FightCtrl*>(app.findByClass("FightCtrl"))) != nullptr; }, kBound));
    EXPECT_EQ(fight->heroSprites().size(), 16u);
    EXPECT_NE(fight->barrage(), nullptr);   // the record names its stage
    // Every picture and atlas of the record's skills and effects comes with the scene, before any beat.
    engine::ResourceContext& resources = engine::ResourceContext::current();
    const std::string drill = "animation/skill_electrical_dragon_drill_ani.plist";   // a named attack's
    const std::set<std::string> art =
        FightArt::ofRecord(FightRecordParser().parse(recorded["fight"]), SkillRegistry::shared());
    EXPECT_TRUE(art.contains(drill));
    // Sprite sheets and single pictures live in two caches, so the file ending decides which one
    // is asked. A picture named by the record but loaded only when its skill plays would fail
    // here.
    for (const std::string& path : art)
        EXPECT_TRUE(path.ends_with(".plist") ? resources.spriteFrames().isSpriteFramesWithFileLoaded(path)
                                             : resources.textures().contains(path))
            << path;
    ASSERT_TRUE(app.runUntil([&] { return app.findByName(FightCtrl::kResultName) != nullptr; }, 300));
    EXPECT_TRUE(fight->openingDone());
    std::vector<std::string> played;
    for (const FightEvent& e : events.all())
        if (e.kind == FightEvent::Kind::SkillStarted)
            played.push_back(e.who + " " + e.text);
    // Comparing the whole lists checks order and repeats as well as presence: a skill left out,
    // doubled or played early breaks the match.
    EXPECT_EQ(played, expected);
    EXPECT_EQ(events.lines({FightEvent::Kind::Death}).size(), 9u);   // r1 twice, the revive between
    EXPECT_EQ(fight->roundLabel()->getString(), "回合数 " + std::to_string(lastRound) + "/3");

    EXPECT_TRUE(tapUntil([&] { return app.scene() == mainScene; }, 12));
    EXPECT_EQ(requestCount("/award/get_award_fight"), 1u);
    EXPECT_EQ(requestCount("/room/fightdanmu_list"), 1u);
    // The same sheet was seen loaded when the fight opened, so its absence now shows that leaving
    // the fight let go of it.
    EXPECT_FALSE(resources.spriteFrames().isSpriteFramesWithFileLoaded(drill)) << "released with the scene";
}

TEST_F(BattleFlow, TheShowcaseFightPlaysEverySkillIdToItsBoardOnTheRealScene)
{
    logIn();
    // Set before the challenge is tapped, so the fight starts with it.
    gameSys().fightSpeed = 3;
    battletest::FightEvents events;
    // Challenging Mira from her card in the chat.
    auto* chat = dynamic_cast<BarrageCtrl*>(app.findByClass("BarrageCtrl"));
    ASSERT_NE(chat, nullptr);
    chat->showUserInfoTips({400, 700}, {{"uid", 200002}, {"nickname", "Mira"}});
    app.advance(0.3);
    engine::Node* challenge = app.findByName("cardChallenge");
    ASSERT_NE(challenge, nullptr);
    app.tap(*challenge);
    ASSERT_TRUE(app.runUntil([&] { return app.findByClass("FightCtrl") != nullptr; }, kBound));
    ASSERT_TRUE(app.runUntil([&] { return app.findByName(FightCtrl::kResultName) != nullptr; }, 600));
    std::set<int> played;
    for (const FightEvent& e : events.all()) {
        // A skipped step would leave a skill unplayed without stopping the fight, so each skip
        // fails with its actor and text.
        EXPECT_NE(e.kind, FightEvent::Kind::Skip) << e.who << " " << e.text;
        if (e.kind == FightEvent::Kind::SkillStarted)
            played.insert(std::stoi(e.text));
    }
    // Checks one direction only: every registered id must have been played. The set folds repeats
    // together, and the order does not matter here.
    for (const int id : SkillRegistry::ids())
        EXPECT_TRUE(played.contains(id)) << id;
    const engine::Node* layer = app.findByName("animationLayer");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 0u) << "no skill node stays";
    // The scene must be back at its origin once the fight is over; an effect that moved it and did
    // not restore it would show here.
    EXPECT_EQ(app.scene()->getPosition(), (engine::Vec2{0, 0}));
    // Everyone still stands when the rounds run out: the loss board with its message and suggestions.
    auto* board = battletest::boardWhenRead(app, 5);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(battletest::readBoard(*board),
              (battletest::ShownBoard{"loss", "Time ran out with both sides standing. Strengthen your team and try again.",
                                      {}, {"Strengthen the team", "Back"}}));
    UIButton* back = battletest::suggestion(*board, "Back");
    ASSERT_NE(back, nullptr);
    app.tap(*back);
    EXPECT_TRUE(app.runUntil([&] { return app.scene() == mainScene; }, kBound)) << "the suggestion without an action";
}

TEST_F(BattleFlow, ALostFightsSuggestionOpensItsScreenUnderTheFight)
{
    logIn();
    // A button's title is itself a list of text pieces, hence the array around a single piece.
    const Json caption = Json::array({{{"type", 0}, {"content", "Climb the arena"}}});
    FightResultView& board = fightEnds(
        {{"result", {{"title", "Lost"}, {"button", Json::array({{{"title", caption}, {"action", 2}, {"url", 47}}})}}}});
    // The count is asserted before the first button is indexed.
    ASSERT_EQ(board.suggestionButtons().size(), 1u);
    app.tap(*board.suggestionButtons()[0]);
    // Both halves matter: the fight's scene is gone, and the screen chosen by action 2 with url 47
    // is on top of the tab stack, not among the modals.
    ASSERT_TRUE(app.runUntil([&] { return app.scene() == mainScene; }, kBound));
    auto pushed = TabBarController::getTopCtrl();
    ASSERT_NE(pushed, nullptr);
    EXPECT_STREQ(pushed->className(), "ArenaCtrl");
}

TEST_F(BattleFlow, ASweepBoardClosesToTheDrawing)
{
    logIn();
    ScreenRegistry::Request request;
    // The request holds three parts: the sweep's result, the items won and the draft. The draft is
    // what the drawing screen is for, and the test expects it after the board closes.
    request.args = {{"result", {{"money", Json::array({{{"name", "Gold"}, {"type", 1}, {"num", 300}}})},
                                {"level", "LV 12"}, {"exp_begin", 10}, {"exp_end", 70}}},
                    {"award", Json::array({{{"type", 3}, {"ico", 101}, {"name", "Sword"}, {"sort", 3}}})},
                    {"award_draft", {{"face", {{"type", 1}, {"ico", 312}, {"sort", 4}}}, {"title", "A draft"}}}};
    AppContext::get().frame().presenModelViewCtrl(app.context().screens().create(screen::FightSweepView, request));
    app.advance(1.0);
    ASSERT_EQ(main->modalCount(), 1u);
    app.tap(engine::Vec2{375, 1100});
    ASSERT_TRUE(app.runUntil([&] { return app.findByClass("DrawingView") != nullptr; }, kBound));
    // The sweep board was a modal over the main scene, while the drawing comes as a scene of its
    // own. So the modal count falls to 0 and the current scene is no longer the main one.
    EXPECT_EQ(main->modalCount(), 0u);
    EXPECT_NE(app.scene(), mainScene);
    EXPECT_TRUE(tapUntil([&] { return app.scene() == mainScene; }, 3)) << "the drawing closes back to the main scene";
}

TEST_F(BattleFlow, ALineupPopupFillsFromTheServersProfile)
{
    logIn();
    ScreenRegistry::Request request;
    request.args = {{"target", {{"uid", 200001}, {"sid", 2}, {"bg", 1}}}};
    auto popup = app.context().screens().create(screen::EnemyFormationCtrl, request);
    AppContext::get().frame().presenModelViewCtrl(popup);
    // The cast pointer owns nothing; the popup handle above keeps the screen alive, even after it
    // is closed.
    auto* lineup = dynamic_cast<EnemyFormationCtrl*>(popup.get());
    ASSERT_NE(lineup, nullptr);
    // The profile stays null until the server's reply has been read, so the rows and names are
    // checked only after this wait.
    ASSERT_TRUE(app.runUntil([&] { return lineup->profile() != nullptr; }, kBound));
    EXPECT_EQ(requestCount("/user/info"), 1u);
    EXPECT_EQ(lineup->numberOfCellsInTableView(*lineup->table()), 2u);
    EXPECT_FLOAT_EQ(lineup->guildOffset(), 30);
    EXPECT_NE(engine::NodeQuery::findByText(*popup, "Rook"), nullptr);
    EXPECT_NE(engine::NodeQuery::findByText(*popup, "Flame Knight"), nullptr);
    engine::Node* close = engine::NodeQuery::findByClass(*popup, "MenuItemImage");
    ASSERT_NE(close, nullptr);
    app.tap(*close);
    app.advance(0.3);
    EXPECT_EQ(main->modalCount(), 0u);
}

TEST_F(BattleFlow, TheChatCardsLineupClosesOffTheChatLayerAndLeavesTheModals)
{
    logIn();
    // One modal is opened first so that the count can tell the two ways of closing apart: it stays
    // at 1 if only the chat's popup goes, and drops to 0 if the modal stack is touched.
    AppContext::get().frame().presenModelViewCtrl(app.context().screens().create(screen::ArenaCtrl));
    app.advance(0.3);
    ASSERT_EQ(main->modalCount(), 1u);
    auto* chat = dynamic_cast<BarrageCtrl*>(app.findByClass("BarrageCtrl"));
    ASSERT_NE(chat, nullptr);
    chat->showUserInfoTips({400, 700}, {{"uid", 200001}, {"nickname", "Rook"}});
    app.advance(0.3);
    engine::Node* profileButton = app.findByName("cardProfile");
    ASSERT_NE(profileButton, nullptr);
    app.tap(*profileButton);
    app.advance(0.3);
    auto* popup = dynamic_cast<EnemyFormationCtrl*>(app.findByClass("EnemyFormationCtrl"));
    ASSERT_NE(popup, nullptr);
    // From the card, the lineup hangs on the chat layer and not on the modal stack, unlike the
    // popup of the test before.
    EXPECT_EQ(popup->getParent(), chat);
    ASSERT_TRUE(app.runUntil([&] { return popup->profile() != nullptr; }, kBound));
    engine::Node* close = engine::NodeQuery::findByClass(*popup, "MenuItemImage");
    ASSERT_NE(close, nullptr);
    app.tap(*close);
    app.advance(0.3);
    // The popup is looked up afresh, because the raw pointer from before the tap may no longer be
    // valid once it has closed.
    EXPECT_EQ(app.findByClass("EnemyFormationCtrl"), nullptr);
    EXPECT_EQ(main->modalCount(), 1u) << "the modal under the chat layer stays";
}

}  // namespace
