// The showcase fight of the demo world, which plays every skill id of the registry:
// what the record holds, its playback to the end stage at speeds 1 and 3 with each
// list applied once and nothing left behind, skips at a third and at two thirds,
// every fight record of the demo case set naming only ids of the table, and a skip
// inside the emerald cast.
#include "app/battle/FightPlayback.h"
#include "app/battle/FightRecordParser.h"
#include "app/battle/support/BattleWorld.h"
#include "app/battle/support/FightEvents.h"
#include "app/skills/SkillRegistry.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using battletest::expectedPairs;
using Kind = FightEvent::Kind;

// The two string literals join at compile time, so CLIENT_SOURCE_DIR has to be defined as a quoted
// string.
const std::string kCases = CLIENT_SOURCE_DIR "/tools/fakeserver/cases/demo";

Json readJson(const std::filesystem::path& path)
{
    std::ifstream in(path);
    // With exceptions off, a file that is absent or malformed gives a discarded value, which is
    // neither object nor array, so collectFights passes over it without an error.
    return Json::parse(in, nullptr, false);
}

Json showcase()
{
    return readJson(kCases + "/fights/fight_showcase.json")["fight"];
}

// Every `fight` record held anywhere in the document.
void collectFights(const Json& doc, std::vector<Json>& out)
{
    if (doc.is_object()) {
        // The search goes on below a match too, so a record nested inside another one is collected
        // as well as its parent.
        if (const auto fight = doc.find("fight"); fight != doc.end() && fight->is_object())
            out.push_back(*fight);
        for (const auto& [key, value] : doc.items())
            collectFights(value, out);
    } else if (doc.is_array()) {
        for (const Json& value : doc)
            collectFights(value, out);
    }
}

TEST(ShowcaseFight, TheRecordPlaysEveryIdByBothSidesWithZeroToEightTargets)
{
    const Json fight = showcase();
    ASSERT_TRUE(fight.is_object());
    std::set<int> ids, counts;
    std::set<std::string> sides, emptyClasses;
    bool revolted = false;
    for (const Json& step : fight["process"]) {
        // Steps of type 2 are the actions, with the actor under "do" and the targets under "tag";
        // other steps carry no skill id to count.
        if (step["t"] != 2)
            continue;
        const int id = step["do"]["atk"].get<int>();
        const std::size_t count = step["tag"].size();
        ids.insert(id);
        counts.insert(static_cast<int>(count));
        sides.insert(step["do"]["no"].get<std::string>().substr(0, 1));
        revolted = revolted || step["do"].value("revolt", 0) == 1;
        // Rams are gathered under the one label "ram" whatever class name their id has, so the
        // check at the end can ask for them by that word.
        if (count == 0)
            emptyClasses.insert(SkillRegistry::isRam(id) ? "ram" : SkillRegistry::className(id));
    }
    // This catches ids of the table that are not played; the reverse, a played id outside the
    // table, is left to the next test, whose directory walk takes in this record too.
    for (const int id : SkillRegistry::ids())
        EXPECT_TRUE(ids.contains(id)) << id << " is never played";
    // The sets must be equal, so an action with nine targets fails here just as a missing count
    // does.
    EXPECT_EQ(counts, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(sides, (std::set<std::string>{"l", "r"}));
    EXPECT_TRUE(revolted);
    for (const char* kind : {"ram", "BullChargeSkill", "JasperSkill"})   // a ram, a dash and a cast
        EXPECT_TRUE(emptyClasses.contains(kind)) << kind << " without targets";
}

TEST(ShowcaseFight, EveryDemoFightNamesOnlyIdsOfTheTable)
{
    const std::vector<int> table = SkillRegistry::ids();
    std::vector<Json> fights;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kCases))
        if (entry.path().extension() == ".json")
            collectFights(readJson(entry.path()), fights);
    // Without a lower bound a wrong path or unreadable files would leave the loops nothing to look
    // at and the test would pass; the count of actions below guards the same way.
    ASSERT_GE(fights.size(), 5u);
    int actions = 0;
    for (const Json& fight : fights)
        for (const Json& step : fight.value("process", Json::array()))
            if (step.is_object() && step.value("t", 0) == 2) {
                ++actions;
                // An action without "atk" reads as id 0 and is looked up like any other, so it
                // fails unless the table holds 0.
                const int id = step["do"].value("atk", 0);
                EXPECT_NE(std::find(table.begin(), table.end(), id), table.end()) << id << " has no entry";
            }
    EXPECT_GT(actions, 90);
}

// Gives each run a fresh start and one common end check. The tests call start, then processAction,
// then run or skip to the end, and finish with expectNothingLeft.
class ShowcasePlayback : public battletest::BattleWorld {
protected:
    // The teams on their slots and the playback started, as the fight scene does it.
    std::shared_ptr<FightPlayback> start(const FightRecord& record)
    {
        // Tests call start several times on one field, so the previous run's combatants go first
        // and the end stage count returns to 0; expectNothingLeft relies on that count being for
        // one run.
        field().clearCombatants();
        field().endStages = 0;
        // Each hero's slot is looked up by its "no" and the answer is dereferenced, so a record
        // given to start must name a slot of the field for every hero.
        for (const auto* side : {&record.team_l, &record.team_r})
            for (const HeroRecord& hero : *side)
                field().place(hero, side == &record.team_r, *field().slotPoint(hero.no.value_or("")));
        auto playback = FightPlayback::create(field(), record, &m_registry);
        playback->scheduleContactTest(field().field());
        return playback;
    }
    void expectNothingLeft(const std::string& name)
    {
        // Exactly one: 0 means the end stage was not reached, 2 that a run ended twice, for
        // instance once by the skip and once by a step still under way.
        EXPECT_EQ(field().endStages, 1) << name;
        EXPECT_EQ(field().layer().getChildrenCount(), 0u) << name << ": a skill node stayed on the layer";
        // One child besides the combatants belongs on the field at rest, so two combatants make 3
        // children and a fourth is a leftover.
        EXPECT_EQ(field().field().getChildrenCount(), field().combatants().size() + 1) << name;
        EXPECT_EQ(engine::Runtime::instance()->getRunningScene()->getPosition(), (engine::Vec2{0, 0})) << name;
        EXPECT_TRUE(engine().errors().empty()) << name;
    }

    // The playback is given its address, so it is a member and outlives the playbacks the tests
    // hold as locals.
    SkillRegistry m_registry;
};

TEST_F(ShowcasePlayback, PlaysToTheEndWithEachListOnceAndEachIdItsOwnClass)
{
    const Json fight = showcase();
    for (const int speed : {1, 3}) {
        const std::string name = "speed " + std::to_string(speed);
        gameSys().fightSpeed = speed;
        FightRecordParser parser;
        const FightRecord record = parser.parse(fight);
        ASSERT_TRUE(parser.lines().empty()) << name;
        auto playback = start(record);
        std::map<int, std::vector<std::string>> shown;
        std::vector<std::string> skipped, classes;
        // The listener holds references to locals of this pass, so it is taken off again before
        // the first ASSERT after the run, which could leave the function early.
        FightEventLog::setListener([&](const FightEvent& e) {
            if (e.kind == Kind::PairShown)
                shown[playback->fightIndex()].push_back(e.who + " " + e.text + " " + e.detail);
            if (e.kind == Kind::Skip)
                skipped.push_back(e.who + " " + e.text);
            if (e.kind == Kind::SkillStarted)
                classes.push_back(e.text + " " + e.detail);
        });
        playback->processAction();
        const bool ended = engine().runUntil([&] { return playback->ended(); }, 3600);
        engine().advance(3);   // the last numbers and fades
        FightEventLog::setListener({});
        ASSERT_TRUE(ended) << name << ": stopped at step " << playback->fightIndex();
        // The message is evaluated on failure alone, so front() is not called on an empty list.
        EXPECT_TRUE(skipped.empty()) << name << ": " << skipped.front();
        const Json& process = fight["process"];
        for (std::size_t i = 0; i < process.size(); ++i) {
            if (process[i]["t"] != 2)
                continue;
            // The actor's own entry carries effects too, so it joins the targets. The list is a
            // copy, which keeps the record unchanged for the pass at speed 3.
            Json applied = process[i]["tag"];
            applied.push_back(process[i]["do"]);
            // The index has already moved on while a step plays, so process[0] is logged under 1.
            // A step that showed nothing gets an empty list here and is still compared.
            std::vector<std::string> actual = shown[static_cast<int>(i) + 1];
            // Animations decide the order in which pairs appear, so both sides are compared
            // sorted. Duplicates stay in, so a list applied twice gives extra lines and fails.
            std::sort(actual.begin(), actual.end());
            EXPECT_EQ(actual, expectedPairs(applied)) << name << ", step " << i + 1 << ": " << process[i].dump();
        }
        for (const std::string& played : classes) {
            // The logged text is the id, a space and the class that played; stoi stops at the
            // space.
            const int id = std::stoi(played);
            const std::string own = SkillRegistry::className(id);
            // Ids whose class is not in the registry are left out, since another class may play
            // them.
            if (m_registry.has(own)) {
                EXPECT_EQ(played, std::to_string(id) + " " + own) << name;
            }
        }
        expectNothingLeft(name);
    }
}

TEST_F(ShowcasePlayback, ASkipAtAThirdOrTwoThirdsGivesOneBoard)
{
    const Json fight = showcase();
    const FightRecord record = FightRecordParser().parse(fight);
    const int steps = static_cast<int>(record.process.size());
    // Integer division: 10 steps would give skips at 3 and, from 20 / 3, at 6.
    for (const int at : {steps / 3, 2 * steps / 3}) {
        const std::string name = "skip at step " + std::to_string(at);
        auto playback = start(record);
        playback->processAction();
        ASSERT_TRUE(engine().runUntil([&] { return playback->fightIndex() >= at; }, 3600)) << name;
        engine().advance(0.3);   // inside the step's animation
        playback->jumpFight(record.result.team);
        EXPECT_TRUE(engine().runUntil([&] { return playback->ended(); }, 30)) << name;
        engine().advance(3);
        expectNothingLeft(name);
    }
}

TEST_F(ShowcasePlayback, ASkipInsideTheEmeraldCastTakesBothItsContainersAway)
{
    const Json fight = Json::parse(R"({
        "info": {"skip_enable": 1},
        "team_l": [{"no": "l1", "name": "a"}], "team_r": [{"no": "r1", "name": "b"}],
        "process": [{"t": 2, "do": {"no": "l1", "atk": 3390}, "tag": [{"no": "r1", "ef": [["sub", -5]]}]}],
        "result": {"round": 1}})");
    const FightRecord record = FightRecordParser().parse(fight);
    auto playback = start(record);
    playback->processAction();
    engine().advance(0.9);   // the cast is up: the upper container on the field, the lower on the layer
    // These two checks prove the cast is on screen before the skip. With two combatants the field
    // rests at 3 children, so more than 3 means the upper container is there; without this, a cast
    // that had not begun would pass the end check.
    ASSERT_GT(field().field().getChildrenCount(), field().combatants().size() + 1);
    ASSERT_GT(field().layer().getChildrenCount(), 0u);
    playback->jumpFight(record.result.team);
    EXPECT_TRUE(engine().runUntil([&] { return playback->ended(); }, 30));
    engine().advance(3);
    expectNothingLeft("skipped emerald");
}

}  // namespace
