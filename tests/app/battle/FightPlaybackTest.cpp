/*
 * Plays fight records on a test field and checks what the field shows, which events are logged and
 * how often the end stage comes. Fighters are placed first, then the record is parsed and the
 * playback created; processAction starts it, and the engine clock is moved on by a test or until
 * the playback has ended. Steps with nothing to wait for finish inside the processAction call,
 * while skills and effects need game time. A jump ends the fight early, with or without rebuilding
 * the field from a line-up. Tests that play several fights clear the shared field between them.
 */
#include "FightGenerator.h"
#include "app/battle/FightPlayback.h"
#include "app/battle/FightRecordParser.h"
#include "app/battle/SkillSource.h"
#include "app/battle/support/BattleWorld.h"
#include "app/battle/support/FightEvents.h"
#include "app/battle/support/RowRamSkill.h"
#include "engine/core/Runtime.h"
#include "app/battle/SkillModel.h"
#include "app/skills/SkillRegistry.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"

#include <map>

#include <string>
#include <vector>

namespace {

using battletest::heroRecord;
using battletest::standInPoint;
using Kind = FightEvent::Kind;


class FightPlaybackTest : public battletest::BattleWorld {
protected:
    // Places the slot ids at their stand-in points, the given z each, then builds the playback.
    std::shared_ptr<FightPlayback> start(const Json& process, const std::vector<std::pair<std::string, int>>& slots,
                                         Json extra = Json::object())
    {
        // The default round total of 5 is where the "/5" in the expected labels comes from.
        Json fight = {{"info", {{"round_max", 5}}}, {"process", process}};
        // The update replaces whole top-level keys, so an extra with its own info drops the
        // default one and must state round_max again.
        fight.update(extra);
        // Fighters come from slots and not from the process, which lets a test name an id in a
        // step that nobody on the field has.
        for (const auto& [no, z] : slots)
            field().place(heroRecord(no), no[0] == 'r', standInPoint(no), z);
        FightRecordParser parser;
        m_playback = FightPlayback::create(field(), parser.parse(fight));
        return m_playback;
    }
    bool playToEnd(double seconds = 60)
    {
        // The lambda polls the member, so a test that creates its playback without start() must
        // store it in m_playback before calling this.
        return engine().runUntil([this] { return m_playback->ended(); }, seconds);
    }

    std::shared_ptr<FightPlayback> m_playback;
};

TEST_F(FightPlaybackTest, StepsThatFinishAtOncePlayInTheCallThatStartsThem)
{
    struct Case {
        const char* name;
        Json process;
        std::string label;
    };
    // The label is the one expected after the whole process has run. An empty label means that no
    // step wrote one, and in the second case the step without fields leaves "3/5" standing.
    const std::vector<Case> cases{
        {"rounds and an unknown kind", Json::parse(R"([{"t":1,"round":1},{"t":1,"round":2},{"t":5}])"),
         "回合数 2/5"},
        {"a marker without round", Json::parse(R"([{"t":1,"round":3},{}])"), "回合数 3/5"},
        {"empty process", Json::array(), ""},
        {"effects on an unknown slot", Json::parse(R"([{"t":3,"no":"r7","ef":[{"blood_sub":-1}]}])"), ""},
        {"effects on unknown slots", Json::parse(R"([{"t":4,"tag":[{"no":"r7","ef":[{"blood_sub":-1}]}]}])"), ""},
        {"an effects step without ef", Json::parse(R"([{"t":3,"no":"l1"}])"), ""},
    };
    for (const Case& c : cases) {
        // All cases share one field, so without these resets a second l1 would join the first, an
        // old label could pass for a new one and the end stages would add up.
        field().clearCombatants();
        field().roundLabel.clear();
        field().endStages = 0;
        auto playback = start(c.process, {{"l1", 0}});
        playback->processAction();
        // The engine has not been advanced since processAction, so an ended playback here proves
        // that nothing was put off to a later frame.
        EXPECT_TRUE(playback->ended()) << c.name;
        EXPECT_EQ(field().endStages, 1) << c.name;
        EXPECT_EQ(field().roundLabel, c.label) << c.name;
        playback->processAction();
        EXPECT_EQ(field().endStages, 1) << c.name << ": the end stage comes once";
    }
}

TEST_F(FightPlaybackTest, AHundredThousandInstantStepsCostNoStack)
{
    FightRecord record;
    // If each step started the next by a nested call, this many steps would pile up as many frames
    // on the stack. Only the last step is given a round, so the label below shows that the loop
    // got that far.
    record.process.resize(100000);
    record.process.back().round = 7;
    auto playback = FightPlayback::create(field(), record);
    playback->processAction();
    EXPECT_TRUE(playback->ended());
    // After the end the index stands at the number of steps plus one, here 100000 + 1.
    EXPECT_EQ(playback->fightIndex(), 100001);
    // The record is built by hand without a round total, so the label falls back to a total of 1.
    EXPECT_EQ(field().roundLabel, "回合数 7/1");
}

TEST_F(FightPlaybackTest, AnActionOnAnEmptyFieldIsSkipped)
{
    // With no fighter placed there is not even a fallback actor, so the action must be passed over
    // and the round marker after it still has to play.
    auto playback = start(Json::parse(R"([{"t":2,"do":{"no":"l1","atk":2}},{"t":1,"round":2}])"), {});
    playback->processAction();
    EXPECT_TRUE(playback->ended());
    EXPECT_EQ(field().roundLabel, "回合数 2/5");
}

// With no skill source installed an action shows no skill, yet its step ends and the fight plays on.
TEST_F(FightPlaybackTest, WithoutASkillSourceAnActionEndsAndTheFightPlaysOn)
{
    // The installed source is shared by all tests, so the destructor puts the registry back
    // however this test is left.
    struct Reinstall {
        ~Reinstall() { SkillSource::install(&SkillRegistry::shared()); }
    } reinstall;
    SkillSource::install(nullptr);
    auto playback = start(Json::parse(R"([{"t":2,"do":{"no":"l1","atk":2},"tag":[{"no":"r1"}]},{"t":1,"round":2}])"),
                          {{"l1", 0}, {"r1", 0}});
    playback->processAction();
    EXPECT_TRUE(playToEnd(5));
    // The id from the record is kept even though no skill was found for it.
    EXPECT_EQ(playback->currentSkillId(), 2);
    EXPECT_EQ(field().roundLabel, "回合数 2/5");
    EXPECT_EQ(field().endStages, 1);
}

TEST_F(FightPlaybackTest, AnUnknownActorFallsBackToTheFirstInDrawingOrder)
{
    battletest::FightEvents events;
    // No r8 stands on the field, so the actor is chosen by drawing order: r3 and r2 share the
    // lowest z of 1, and r3 comes first because it was placed first. l1, at z 3, is drawn last.
    auto playback = start(Json::parse(R"([{"t":2,"do":{"no":"r8","atk":2},"tag":[{"no":"l1","ef":[{"blood_sub":-9}]},
                                          {"no":"l9","ef":[{"blood_sub":-9}]}]}])"),
                          {{"l1", 3}, {"r3", 1}, {"r2", 1}});
    field().combatants()[1]->setPosition({10, 10});   // off its slot: the marker still goes to the slot
    playback->processAction();
    ASSERT_TRUE(playback->actor());
    EXPECT_EQ(playback->actor()->heroId(), "r3");
    EXPECT_TRUE(field().actorMarker().isVisible());
    EXPECT_EQ(field().actorMarker().getPosition(), standInPoint("r3"));
    ASSERT_EQ(playback->targets().size(), 1u) << "an unknown slot in tag is skipped";
    EXPECT_EQ(playback->targets()[0]->heroId(), "l1");
    // The blood effect takes game time, so the step is still open when processAction returns.
    EXPECT_FALSE(playback->ended());
    EXPECT_TRUE(playToEnd());
    EXPECT_EQ(events.lines({Kind::ListConsumed}), std::vector<std::string>{"consumed efAction"});
    EXPECT_EQ(field().endStages, 1);
}

TEST_F(FightPlaybackTest, AJumpDuringAnEffectsStepEndsOnceAndTheLateCompletionDoesNothing)
{
    auto playback = start(Json::parse(R"([{"t":3,"no":"l1","ef":[{"blood_sub":-9}]},{"t":1,"round":4}])"),
                          {{"l1", 0}});
    playback->processAction();
    EXPECT_FALSE(playback->ended());
    // Something still running on the field's card when the jump comes.
    playback->jumpFight(std::nullopt);
    EXPECT_TRUE(playback->ended());
    EXPECT_EQ(field().endStages, 1);
    // The jump leaves the index where a normal end would: two steps plus one.
    EXPECT_EQ(playback->fightIndex(), 3);
    // Gives the interrupted effect time to complete. Its completion must neither raise a second
    // end stage nor start the round marker that follows it.
    engine().advance(2);
    EXPECT_EQ(field().endStages, 1);
    EXPECT_EQ(field().roundLabel, "") << "the round marker after the jump never plays";
    EXPECT_EQ(field().combatants().size(), 1u) << "without a line-up the field stays";
}

TEST_F(FightPlaybackTest, AJumpWithALineUpRebuildsTheField)
{
    // This info replaces the default from start(), hence the repeated round_max. hidden_r covers
    // the right side, and r2 carries a flag of its own that contradicts it.
    const Json extra = Json::parse(R"({"info":{"round_max":5,"hidden_r":1},
        "result":{"round":4,"team":{"team_l":[{"no":"l2","name":"a"}],
                                    "team_r":[{"no":"r1","name":"b"},{"no":"x9","name":"c"},
                                               {"no":"r2","name":"d","blood_hidden":0}]}}})");
    auto playback = start(Json::parse(R"([{"t":2,"do":{"no":"l1","atk":2},"tag":[{"no":"r1"}]}])"),
                          {{"l1", 0}, {"r1", 0}}, extra);
    playback->processAction();
    // Stops in the middle of the action, so the jump has a running skill to clear away.
    engine().advance(0.3);
    ASSERT_FALSE(playback->ended());
    playback->jumpFight(FightRecordParser().parse(Json{{"result", extra["result"]}}).result.team);
    EXPECT_TRUE(playback->ended());
    EXPECT_EQ(field().endStages, 1);
    // jumpFight receives just the team, so the 4 comes from the result in the record the playback
    // was created with.
    EXPECT_EQ(field().roundLabel, "回合数 4/5");
    EXPECT_TRUE(playback->contactTestStopped());
    EXPECT_EQ(field().layer().getChildrenCount(), 0u);
    ASSERT_EQ(field().combatants().size(), 4u);
    // r1 and x9 take the hidden flag of the right side, x9 because it is listed in team_r although
    // its id does not begin with r. The 0 on r2 overrides that flag, and l2 has none on itself or
    // its side.
    const std::vector<std::pair<std::string, bool>> expected{{"l2", false}, {"r1", true}, {"x9", true}, {"r2", false}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& view = field().combatants()[i];
        EXPECT_EQ(view->heroId(), expected[i].first);
        EXPECT_EQ(view->getLocalZOrder(), 0);
        EXPECT_EQ(view->getHero()->bloodIsHidden(), expected[i].second) << "the record's own flag, else its side's";
    }
    EXPECT_EQ(field().combatants()[0]->getPosition(), standInPoint("l2"));
    EXPECT_EQ(field().combatants()[2]->getPosition(), engine::Vec2(0, 0)) << "an unknown slot stands at the origin";
    // Time passes so that anything left over from the interrupted action would show up as a second
    // end stage.
    engine().advance(3);
    EXPECT_EQ(field().endStages, 1);
}

TEST_F(FightPlaybackTest, EffectsStillRunningOnTheLayerAfterARebuildActOnNothing)
{
    const Json extra = Json::parse(R"({"result":{"team":{"team_l":[{"no":"l1","name":"a"}],"team_r":[]}}})");
    // Three pairs in one list, of which the last two would change the card by a number and a
    // fade-out if they still reached it.
    auto playback = start(Json::parse(R"([{"t":3,"no":"l1","ef":[["sub",-30],["blood",10],["death",1]]}])"),
                          {{"l1", 0}}, extra);
    battletest::FightEvents events;
    playback->processAction();
    // Makes sure the case is the intended one: the list runs on the layer and not on the card, so
    // replacing the card does not stop it.
    ASSERT_EQ(field().layer().getNumberOfRunningActions(), 1u) << "the effects run on the layer";
    playback->jumpFight(FightRecordParser().parse(Json{{"result", extra["result"]}}).result.team);
    ASSERT_EQ(field().combatants().size(), 1u);
    const auto rebuilt = field().combatants()[0];
    // Taken before time moves on, so a number label added to the new card would change the count.
    const std::size_t parts = rebuilt->getChildrenCount();
    // Drops what was logged before the rebuild, so the three pairs counted below were all shown
    // after it.
    events.clear();
    engine().advance(3);
    // The list still runs its course on the layer, but its number and its death find no card.
    EXPECT_EQ(events.lines({FightEvent::Kind::PairShown}).size(), 3u);
    EXPECT_TRUE(events.lines({FightEvent::Kind::Death, FightEvent::Kind::Number}).empty());
    EXPECT_TRUE(rebuilt->isVisible());
    EXPECT_EQ(rebuilt->getOpacity(), 255) << "the new card does not fade out for the old one's death";
    EXPECT_EQ(rebuilt->getChildrenCount(), parts);
    EXPECT_EQ(field().endStages, 1);
}

TEST_F(FightPlaybackTest, AnActionPlaysTheClassOfItsSkillId)
{
    struct Case {
        const char* name;
        Json actor;
        const char* played;
    };
    // An absent id and an unknown id both end in the same fallback class, while the other rows
    // name ids that have a class of their own.
    const std::vector<Case> cases{
        {"atk absent", Json{{"no", "l1"}}, "FireballSkill"},
        {"unknown id", Json{{"no", "l1"}, {"atk", 9999}}, "FireballSkill"},
        {"a standing ultimate", Json{{"no", "l1"}, {"atk", 4080}}, "AbyssSkill"},
        {"the basic attack", Json{{"no", "l1"}, {"atk", 1}}, "BasicSkill"},
        {"the heal", Json{{"no", "l1"}, {"atk", 1080}}, "AddBloodSkill"},
    };
    for (const Case& c : cases) {
        field().clearCombatants();
        // A new log for each case keeps the count of started skills at one.
        battletest::FightEvents events;
        auto playback = start(Json::array({{{"t", 2}, {"do", c.actor}, {"tag", Json::parse(R"([{"no":"r1"}])")}}}),
                              {{"l1", 0}, {"r1", 0}});
        playback->processAction();
        ASSERT_TRUE(playToEnd()) << c.name;
        const auto started = events.lines({FightEvent::Kind::SkillStarted});
        ASSERT_EQ(started.size(), 1u) << c.name;
        EXPECT_NE(started[0].find(c.played), std::string::npos) << c.name << ": " << started[0];
        // The playback reports the id asked for and not the one played: 9999 stays 9999 although
        // the fallback skill runs, and an absent atk reads as 0.
        EXPECT_EQ(playback->currentSkillId(), c.actor.value("atk", 0)) << c.name;
    }
}

TEST_F(FightPlaybackTest, TheContactTestHitsEachRamTargetOncePerStepAndTheCatchUpTheRest)
{
    // r1 stands in the row of l1 and can be met in flight, r3 stands off it, and l1 is listed as a
    // target of its own action.
    const Json ram = Json::parse(R"({"t":2,"do":{"no":"l1","atk":21},"tag":[{"no":"r1","ef":[["sub",-3]]},
                                     {"no":"r3","ef":[["sub",-3]]},{"no":"l1","ef":[["sub",-3]]}]})");
    const Json strike = Json::parse(R"({"t":2,"do":{"no":"l1","atk":8},"tag":[{"no":"r1","ef":[["sub",-3]]}]})");
    // The skill needs the playback and the playback needs the registry. So the registry starts
    // empty, the playback is created with a pointer to it, and the skill is added last, which
    // start() cannot do.
    SkillRegistry registry;
    auto playback = FightPlayback::create(field(), FightRecordParser().parse(
                                                       Json{{"process", Json::array({ram, ram, strike})}}),
                                          &registry);
    battletest::RowRamSkill::addToRegistry(registry, playback);
    for (const char* no : {"l1", "r1", "r3"})
        field().place(heroRecord(no), no[0] == 'r', standInPoint(no));
    m_playback = playback;
    // The contact test is scheduled by hand here; without it r1 would not be hit on the way.
    playback->scheduleContactTest(field().field());
    std::map<std::string, std::vector<double>> hits;
    // Keeps the time of every hit for each fighter, since the checks below compare moments as well
    // as counts.
    FightEventLog::setListener([&](const FightEvent& e) {
        if (e.kind == Kind::Hit)
            hits[e.who].push_back(e.time);
    });
    const double begin = engine::Runtime::instance()->getGameTime();
    playback->processAction();
    EXPECT_TRUE(playToEnd());
    ASSERT_EQ(hits["r1"].size(), 2u) << "once in each ram step, none from the strike";
    ASSERT_EQ(hits["r3"].size(), 2u) << "off the row: the catch-up, once per step";
    EXPECT_TRUE(hits["l1"].empty()) << "the actor never hits itself";
    // The flight out lasts about one second, so a hit before 0.9 cannot come from the catch-up at
    // its end.
    EXPECT_LT(hits["r1"][0] - begin, 0.9) << "met on the way";
    // The catch-up runs on a frame, so it may miss the full second by up to about 0.033 seconds.
    EXPECT_NEAR(hits["r3"][0] - begin, 1, 2.0 / 60) << "when the flight out ends";
    // The listener refers to the local hits, so it must be removed before they go out of scope.
    FightEventLog::setListener({});
}

TEST_F(FightPlaybackTest, GeneratedFightsPlayToTheirEnd)
{
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        field().clearCombatants();
        field().endStages = 0;
        fightgen::FightOptions options;
        options.seed = seed;
        const auto generated = fightgen::FightGenerator(options).realistic();
        FightRecordParser parser;
        const FightRecord record = parser.parse(generated.fight);
        // Both line-ups go through one loop, and comparing the pointer with team_r tells which
        // side a fighter is placed on.
        for (const auto* side : {&record.team_l, &record.team_r})
            for (const HeroRecord& hero : *side)
                field().place(hero, side == &record.team_r, standInPoint(hero.no.value_or("")));
        m_playback = FightPlayback::create(field(), record);
        m_playback->processAction();
        // A whole generated fight can run far longer than the single steps above, so the limit is
        // raised from 60 to 3600 seconds.
        EXPECT_TRUE(playToEnd(3600)) << "seed " << seed;
        EXPECT_EQ(field().endStages, 1) << "seed " << seed;
    }
}

}  // namespace
