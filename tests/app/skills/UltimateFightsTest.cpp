// Whole fights of the ultimates, bursts and rains on the stand-in field: played to
// the end stage with each step applying the lists the generator expected, and
// skipped at each cast step in turn, ending on one board with the scene in place
// and a field of combatants only.
#include "FightGenerator.h"
#include "app/battle/FightEventLog.h"
#include "app/battle/FightPlayback.h"
#include "app/battle/FightRecordParser.h"
#include "app/battle/support/BattleWorld.h"
#include "app/battle/support/FightEvents.h"
#include "app/skills/SkillRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Kind = FightEvent::Kind;

// The bursts, the rains and the standing ultimates' cast frame; the first group of standing ultimates.
const std::vector<int> kIds{3440, 1061, 95, 2030, 4070, 2050, 93, 3130, 2150, 3460, 3210, 3380, 4030};
// The test over this list asks for at least five different class names among the casts, so not
// every id has to come up in the generated fight.
const std::vector<int> kFirstGroup{3470, 3110, 3450, 3020, 3030, 3410, 1050, 3400};
// These casts take the actor away from its slot. The skip at the cast point draws its fight from
// this list too.
const std::vector<int> kTravelling{3420, 3090, 3070, 3270, 3060, 3290};
// Here the test asks for every id by its class name, so an id added to this list also has to turn
// up in the fight generated from seed 12.
const std::vector<int> kSecondGroup{3120, 4040, 4020, 4010, 3010, 3080, 3260, 4080};

// A test generates a fight, parses it and hands the record to start(). It then either plays to the
// end or cuts in with jumpFight, and both ways finish in expectCleanField. The fixture owns the
// registry that the running playback points to.
class UltimateFightsTest : public battletest::BattleWorld {
protected:
    // Listeners capture a test's locals by reference. A failed ASSERT leaves the test before its
    // own clearing line, so the listener is dropped here as well and cannot be called during a
    // later test.
    ~UltimateFightsTest() override { FightEventLog::setListener({}); }

    // Resets what an earlier fight left, because one test may start many fights on the same field.
    // With the count back at zero, endStages == 1 means one board for this fight alone.
    std::shared_ptr<FightPlayback> start(const FightRecord& record)
    {
        field().clearCombatants();
        field().endStages = 0;
        field().layer().removeAllChildren();
        // The side is told by comparing addresses, so both teams share one loop and the flag is
        // true for team_r. A hero with no number, or with one that has no slot, is placed at (0,
        // 0).
        for (const auto* side : {&record.team_l, &record.team_r})
            for (const HeroRecord& hero : *side)
                field().place(hero, side == &record.team_r,
                              field().slotPoint(hero.no.value_or("")).value_or(engine::Vec2{0, 0}));
        // The playback gets a bare pointer, so the registry has to outlive it. Assigning a new one
        // destroys the last, which is why a loop must let go of its old playback before calling
        // start() again.
        m_registry = std::make_unique<SkillRegistry>();
        return FightPlayback::create(field(), record, m_registry.get());
    }
    static fightgen::GeneratedFight generate(std::uint32_t seed, int teamSize, const std::vector<int>& ids = kIds)
    {
        fightgen::FightOptions options;
        options.seed = seed;
        options.teamSize = teamSize;
        options.skills = ids;
        return fightgen::FightGenerator(options).realistic();
    }
    // The field holds the combatants and the marker, the layer nothing, and the scene stands in place.
    void expectCleanField(const std::string& name)
    {
        // Combatants are recognised by type and the marker by address. Whatever else a cast left
        // behind fails here under its class name.
        for (const auto& child : field().field().getChildren())
            EXPECT_TRUE(dynamic_cast<HeroShadowView*>(child.get()) || child.get() == &field().actorMarker())
                << name << ": a " << child->className() << " stayed on the field";
        EXPECT_EQ(field().layer().getChildrenCount(), 0u) << name;
        // A scene shake moves the whole scene, so a fight cut in the middle of one must still
        // bring it back to the origin.
        EXPECT_EQ(engine::Runtime::instance()->getRunningScene()->getPosition(), (engine::Vec2{0, 0})) << name;
    }

    // Plays the fight to its end stage, checking each step's lists; the classes it played.
    std::set<std::string> playOut(const fightgen::GeneratedFight& generated, const std::string& name)
    {
        FightRecordParser parser;
        const FightRecord record = parser.parse(generated.fight);
        auto playback = start(record);
        // Pairs are filed under the fight index current when they were shown, so a pair that comes
        // a step late lands in the wrong list and fails the comparison.
        std::map<int, std::vector<std::string>> shown;
        std::set<std::string> played;
        // Set before processAction so that the first step's events are caught too.
        FightEventLog::setListener([&](const FightEvent& e) {
            if (e.kind == Kind::PairShown)
                shown[playback->fightIndex()].push_back(e.who + " " + e.text + " " + e.detail);
            if (e.kind == Kind::SkillStarted)
                played.insert(e.detail);
        });
        playback->processAction();
        // The bound keeps a fight that never ends from hanging the run. As an EXPECT it lets the
        // checks below report how far the fight came.
        EXPECT_TRUE(engine().runUntil([&] { return playback->ended(); }, 3600)) << name;
        // Time for a second board to appear, which would raise the count to 2.
        engine().advance(2);
        FightEventLog::setListener({});
        EXPECT_EQ(field().endStages, 1) << name;
        for (std::size_t i = 0; i < generated.effects.size(); ++i) {
            // Playback counts steps from 1 and the generator's lists from 0, so effects[0] is
            // compared with shown[1]. A step that showed nothing gives an empty list here and is
            // still compared.
            std::vector<std::string> actual = shown[static_cast<int>(i) + 1];
            // Sorting takes the order within a step out of the comparison: the right pairs must
            // appear, in whatever order the animation brings them.
            std::sort(actual.begin(), actual.end());
            EXPECT_EQ(actual, battletest::expectedPairs(generated.effects[i])) << name << ", step " << i + 1;
        }
        expectCleanField(name);
        return played;
    }

private:
    std::unique_ptr<SkillRegistry> m_registry;
};

TEST_F(UltimateFightsTest, AFightOfTheseSkillsAppliesEachStepsListsToTheEnd)
{
    for (const std::uint32_t seed : {3u, 4u}) {
        // Seed 3 gives 3 % 3 + 1 = 1 and seed 4 gives 2, so the two fights also run at different
        // speeds.
        gameSys().fightSpeed = static_cast<int>(seed % 3) + 1;
        EXPECT_GE(playOut(generate(seed, 8), "seed " + std::to_string(seed)).size(), 6u) << "several of the classes";
    }
}

TEST_F(UltimateFightsTest, AFightOfTheFirstGroupPlaysToTheEndAtSpeedsOneAndThree)
{
    for (const int speed : {1, 3}) {
        gameSys().fightSpeed = speed;
        const auto played = playOut(generate(7, 8, kFirstGroup), "speed " + std::to_string(speed));
        EXPECT_GE(played.size(), 5u) << "several of the group";
    }
}

TEST_F(UltimateFightsTest, AFightOfTheTravellingCastsPlaysToTheEndAtSpeedsOneAndThree)
{
    for (const int speed : {1, 3}) {
        gameSys().fightSpeed = speed;
        const auto played = playOut(generate(8, 8, kTravelling), "speed " + std::to_string(speed));
        EXPECT_GE(played.size(), 4u) << "several of the casts";
    }
}

TEST_F(UltimateFightsTest, AFightOfTheSecondGroupPlaysEveryIdToTheEndAtSpeedsOneAndThree)
{
    for (const int speed : {1, 3}) {
        gameSys().fightSpeed = speed;
        const auto played = playOut(generate(12, 8, kSecondGroup), "speed " + std::to_string(speed));
        // The names come from a set, so a count of 1 means the class was played at least once,
        // however often it was cast.
        for (const int id : kSecondGroup)
            EXPECT_EQ(played.count(SkillRegistry::className(id)), 1u) << SkillRegistry::className(id) << ", speed " << speed;
    }
}

TEST_F(UltimateFightsTest, SkippedWhileTheCarnelianOrbsFallTheFightEndsOnOneBoard)
{
    const fightgen::GeneratedFight generated = generate(6, 3, {3120});
    FightRecordParser parser;
    const FightRecord record = parser.parse(generated.fight);
    auto playback = start(record);
    int shakes = 0;
    // The comparison adds 1 for a shake and 0 for other events.
    FightEventLog::setListener([&](const FightEvent& e) { shakes += e.kind == Kind::SceneShake; });
    playback->processAction();
    // Waiting for the end as well lets a fight without a second shake stop here, and the next line
    // then tells the two outcomes apart.
    ASSERT_TRUE(engine().runUntil([&] { return shakes >= 2 || playback->ended(); }, 600));
    ASSERT_FALSE(playback->ended());
    engine().advance(0.02);   // the second orb has landed: the scene jolts
    FightEventLog::setListener({});
    playback->jumpFight(record.result.team);
    EXPECT_EQ(field().endStages, 1);
    expectCleanField("skipped between the falls");
    // Runs on past the skip, so that anything the cut cast still had scheduled would get its
    // chance to add a node or a second board.
    engine().advance(2);
    EXPECT_EQ(field().endStages, 1) << "the board comes once";
    expectCleanField("skipped between the falls, later");
}

TEST_F(UltimateFightsTest, SkippedWhileTheActorStandsAtItsCastPointTheSlotsAreRebuilt)
{
    const fightgen::GeneratedFight generated = generate(5, 3, kTravelling);
    FightRecordParser parser;
    const FightRecord record = parser.parse(generated.fight);
    auto playback = start(record);
    playback->processAction();
    // Until an actor stands away from its slot, casting.
    ASSERT_TRUE(engine().runUntil(
        [&] {
            // The actor is tested first because there may be none yet. A child on the layer shows
            // that the cast has begun and the actor is not merely moving.
            const auto& actor = playback->actor();
            return actor && actor->getPosition() != actor->restPosition() && field().layer().getChildrenCount() > 0;
        },
        600));
    engine().advance(0.6);   // arrived: the move takes 0.5 s at the most
    // Checked again after the wait: an actor already back on its slot would make the skip below
    // prove nothing.
    ASSERT_NE(playback->actor()->getPosition(), playback->actor()->restPosition());
    playback->jumpFight(record.result.team);
    EXPECT_EQ(field().endStages, 1);
    expectCleanField("at the cast point");
    // The fallback to the zero point matches the one in start(), so a combatant without a slot is
    // expected where it was placed.
    for (const auto& combatant : field().combatantsInDrawingOrder())
        EXPECT_EQ(combatant->getPosition(), field().slotPoint(combatant->heroId()).value_or(engine::Vec2{}))
            << combatant->heroId() << " on its slot";
}

TEST_F(UltimateFightsTest, SkippedAtEachCastStepTheFightEndsOnOneBoardWithACleanField)
{
    const fightgen::GeneratedFight generated = generate(11, 3);
    FightRecordParser parser;
    const FightRecord record = parser.parse(generated.fight);
    // The loop ends through the break below. With four casts in the fight, rounds 1 to 4 skip
    // inside casts 1 to 4, and round 5 waits for a fifth that never comes, sees the fight end and
    // stops.
    for (int cast = 1;; ++cast) {
        auto playback = start(record);
        int started = 0;
        std::string name;
        FightEventLog::setListener([&](const FightEvent& e) {
            // The kind is tested before the increment, so other events leave the count alone, and
            // the name is kept only for the cast this round skips.
            if (e.kind == Kind::SkillStarted && ++started == cast)
                name = e.detail;
        });
        playback->processAction();
        const bool reached = engine().runUntil([&] { return started >= cast || playback->ended(); }, 3600);
        ASSERT_TRUE(reached);
        if (playback->ended())
            break;
        engine().advance(0.45);   // inside the cast: backdrops, splashes and shakes are out
        FightEventLog::setListener({});
        playback->jumpFight(record.result.team);
        const std::string what = "skipped in cast " + std::to_string(cast) + " (" + name + ")";
        EXPECT_TRUE(playback->ended()) << what;
        EXPECT_EQ(field().endStages, 1) << what;
        expectCleanField(what);
        engine().advance(1);
        EXPECT_EQ(field().endStages, 1) << what << ": the board comes once";
        expectCleanField(what + ", a second later");
        // Stops a fight that keeps offering one more cast from looping without end.
        ASSERT_LT(cast, 100);
    }
}

}  // namespace
