/*
 * Feeds small hand-written Json fights to a parser and checks the record it builds together with
 * the lines it logs. Each test goes through one helper that makes a new parser, parses, and hands
 * back the record and, on request, the log. Three outcomes are kept apart: an absent or null value
 * takes its default silently, a value of the wrong kind takes its default and logs one line, and a
 * convertible value, such as number text, is used silently. Bad effect pairs are the exception:
 * they stay in the record with the reason they will be skipped.
 */
#include "app/battle/FightRecordParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

FightRecord parsed(const Json& fight, std::vector<std::string>* lines = nullptr)
{
    FightRecordParser parser;
    FightRecord record = parser.parse(fight);
    if (lines)
        *lines = parser.lines();
    return record;
}

// The single logged line, or a failure that lists them all.
std::string onlyLine(const std::vector<std::string>& lines)
{
    std::string all;
    for (const auto& line : lines)
        all += "\n  " + line;
    // A non-fatal check, because gtest's ASSERT macros cannot be used in a function that returns a
    // value. Execution goes on after a failure, so the empty list is handled below: front() on an
    // empty vector is undefined.
    EXPECT_EQ(lines.size(), 1u) << all;
    return lines.empty() ? std::string() : lines.front();
}

TEST(FightRecordParser, AnEmptyFightTakesEveryDefaultQuietly)
{
    for (const Json& fight : {Json(), Json::object(), Json{{"info", nullptr}, {"process", nullptr}}}) {
        std::vector<std::string> lines;
        const FightRecord record = parsed(fight, &lines);
        EXPECT_TRUE(lines.empty()) << fight.dump();
        const FightInfo& info = record.info;
        EXPECT_EQ(info.name_l, "");
        EXPECT_EQ(info.round_max, 1);
        EXPECT_FALSE(info.firstLeft);
        EXPECT_EQ(info.bg, 1);
        EXPECT_EQ(info.boss, 1);
        EXPECT_FALSE(info.hidden_l);
        EXPECT_FALSE(info.stage);
        EXPECT_FALSE(info.stage_id);
        EXPECT_EQ(info.skip_show, 0);
        EXPECT_EQ(info.skip_num, 0);
        EXPECT_EQ(info.speed_limit, 1);
        EXPECT_EQ(info.speed_info, "");
        EXPECT_TRUE(record.team_l.empty() && record.team_r.empty() && record.start.empty() && record.process.empty());
        EXPECT_FALSE(record.result.team);
        EXPECT_FALSE(record.result.round);
    }
}

TEST(FightRecordParser, TablesKeepTheirDefaultsAndThePresenceThatMatters)
{
    // Json turns a braced list into an object when each entry is a pair starting with a string,
    // and into an array otherwise. The extra braces around "no", "l1" therefore make team_l an
    // array holding one hero object.
    const Json fight = {
        {"info", {{"first", "l"}, {"hidden_l", 1}, {"hidden_r", 2}, {"stage", 0}, {"stage_id", "12"}, {"bg", "3"}}},
        {"team_l", {{{"no", "l1"}}}},
        {"process", {{{"round", 2}}, {{"t", 1}}, {{"t", 2}}, {{"t", 5}, {"round", 3}}}},
        {"result", {{"team", Json::object()}, {"round", 0}}}};
    std::vector<std::string> lines;
    const FightRecord record = parsed(fight, &lines);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(record.info.firstLeft);
    EXPECT_TRUE(record.info.hidden_l);
    EXPECT_FALSE(record.info.hidden_r) << "only 1 hides";
    EXPECT_EQ(record.info.stage, 0);
    EXPECT_EQ(record.info.stage_id, 12);
    EXPECT_EQ(record.info.bg, 3);

    ASSERT_EQ(record.team_l.size(), 1u);
    const HeroRecord& hero = record.team_l[0];
    EXPECT_EQ(hero.no, "l1");
    EXPECT_EQ(hero.skin, -1);
    EXPECT_EQ(hero.attack_sort, 1);
    EXPECT_EQ(hero.scale, 0);
    EXPECT_TRUE(hero.skill.is_array() && hero.skill.empty());
    EXPECT_FALSE(hero.blood_hidden.has_value());

    ASSERT_EQ(record.process.size(), 4u);
    EXPECT_EQ(record.process[0].t, FightStep::kRound) << "a step without t is a round marker";
    EXPECT_EQ(record.process[0].round, 2);
    EXPECT_FALSE(record.process[1].round);
    EXPECT_FALSE(record.process[2].actor.no) << "an action without do has the empty actor";
    EXPECT_EQ(record.process[3].t, 5);
    EXPECT_FALSE(record.process[3].round) << "a skipped kind reads nothing";

    // An empty team object still counts as present, unlike a result without team, which the test
    // above finds unset; the lists inside are then empty.
    ASSERT_TRUE(record.result.team);
    EXPECT_TRUE(record.result.team->team_l.empty());
    EXPECT_EQ(record.result.round, 0);
}

TEST(FightRecordParser, RevoltIsSetUnlessAbsentNullOrFalse)
{
    struct Case {
        Json revolt;
        bool set;
    };
    // Presence decides, not truthiness: 0 counts as set although it would convert to false, while
    // the literal false does not.
    for (const Case& c : {Case{Json(), false}, Case{nullptr, false}, Case{false, false}, Case{0, true},
                          Case{"", true}, Case{1, true}}) {
        Json actor = {{"no", "l1"}};
        // The two null cases leave the key out altogether, so a key that is present but null is
        // checked separately after the loop.
        if (!c.revolt.is_null() || c.set)
            actor["revolt"] = c.revolt;
        const FightRecord record = parsed({{"process", {{{"t", 2}, {"do", actor}}}}});
        EXPECT_EQ(record.process.at(0).actor.revolt, c.set) << c.revolt.dump();
    }
    Json nullRevolt = {{"process", {{{"t", 2}, {"do", {{"revolt", nullptr}}}}}}};
    EXPECT_FALSE(parsed(nullRevolt).process.at(0).actor.revolt);
}

TEST(FightRecordParser, OnlyFirstLMakesTheLeftSideFirst)
{
    struct Case {
        Json first;
        bool left;
    };
    for (const Case& c : {Case{"l", true}, Case{"r", false}, Case{"x", false}, Case{Json(), false}}) {
        Json info = Json::object();
        if (!c.first.is_null())
            info["first"] = c.first;
        EXPECT_EQ(parsed({{"info", info}}).info.firstLeft, c.left) << c.first.dump();
    }
}

TEST(FightRecordParser, AFieldOfTheWrongKindTakesItsDefaultAndLogsOneLineNamingIt)
{
    struct Case {
        const char* what;
        Json fight;
        std::string named;                      // what the one line names
    };
    // The order of this table matters: the checks after the loop pick cases 0, 1, 4 and 7 by
    // index, so new cases belong at the end. Each case holds exactly one fault, because the loop
    // expects exactly one line.
    const Case cases[]{
        {"no 5", {{"team_l", {{{"no", 5}, {"name", "n"}}}}}, "team_l[0].no"},
        {"ef \"x\"", {{"process", {{{"t", 3}, {"no", "l1"}, {"ef", "x"}}}}}, "process[0].ef"},
        {"info a list", {{"info", {1, 2}}}, "info"},
        {"process an object", {{"process", {{"t", 1}}}}, "process"},
        {"an entry that is no object", {{"process", {1, {{"t", 1}}}}}, "process[0]"},
        {"level as words", {{"team_r", {{{"no", "r1"}, {"level", "high"}}}}}, "team_r[0].level"},
        {"a name that is a list", {{"info", {{"name_l", {1}}}}}, "info.name_l"},
        {"result.team as text", {{"result", {{"team", "all"}}}}, "result.team"},
        {"bg below 0", {{"info", {{"bg", -2}}}}, "info.bg"},
        {"bg a path", {{"info", {{"bg", "../../x"}}}}, "info.bg"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        const FightRecord record = parsed(c.fight, &lines);
        const std::string line = onlyLine(lines);
        // The space after the name keeps a path from matching as the start of a longer one:
        // looking for "info " does not accept info.bg, nor "process " process[0].
        EXPECT_NE(line.find(c.named + " "), std::string::npos) << c.what << ": " << line;
        // Eight cases leave bg out; the last two give -2 and a path, which must fall back to 1 as
        // well.
        EXPECT_EQ(record.info.bg, 1) << c.what;
    }
    // The hero stays in the line-up without a slot id, unlike a start entry lacking one, which is
    // dropped.
    EXPECT_FALSE(parsed(cases[0].fight).team_l.at(0).no) << "a number names no slot";
    EXPECT_TRUE(parsed(cases[1].fight).process.at(0).ef.empty());
    EXPECT_EQ(parsed(cases[4].fight).process.size(), 1u) << "the entry that is no object is skipped";
    EXPECT_FALSE(parsed(cases[7].fight).result.team);
}

TEST(FightRecordParser, NumbersMayArriveAsText)
{
    std::vector<std::string> lines;
    // The text of t has to be converted before the kind of step is chosen, or this step would not
    // be read as an action with its actor.
    const FightRecord record =
        parsed({{"process", {{{"t", "2"}, {"do", {{"no", "l1"}, {"atk", "1150"}}}, {"tag", {{{"no", "r1"}, {"hurt", "1"}}}}}}}},
               &lines);
    EXPECT_TRUE(lines.empty());
    const FightStep& step = record.process.at(0);
    EXPECT_EQ(step.t, FightStep::kAction) << "t \"2\" counts as 2";
    EXPECT_EQ(step.actor.atk, 1150);
    ASSERT_EQ(step.tag.size(), 1u);
    EXPECT_EQ(step.tag[0].hurt, 1);
}

TEST(FightRecordParser, EffectPairsKeepTheirKeyAndValueOrWhyTheyWillBeSkipped)
{
    // The same list is used in both start entries, so the second one is lost for want of a slot id
    // and not because of its effects.
    const Json ef = {{"sub", -120}, {1}, {"sub"}, "x", {nullptr, 3}, {2, "5"}, {"blood", 40, "extra"}};
    std::vector<std::string> lines;
    const FightRecord record = parsed({{"start", {{{"no", "l1"}, {"ef", ef}}, {{"ef", ef}}}}}, &lines);
    EXPECT_TRUE(lines.empty()) << "bad pairs are logged when the list plays, not here";
    ASSERT_EQ(record.start.size(), 1u) << "an entry without a slot id is dropped";
    const EffectList& pairs = record.start[0].ef;
    ASSERT_EQ(pairs.size(), ef.size());
    struct Expected {
        std::string key;
        Json value;
        EffectPair::Problem problem;
    };
    using P = EffectPair::Problem;
    // A numeric key turns into text, so [1] gives key "1" without a value, while a value keeps its
    // type, so "5" stays text. A null key still keeps its value 3, and a third item, as in the
    // blood entry, is ignored.
    const Expected expected[]{{"sub", -120, P::None}, {"1", nullptr, P::NoValue}, {"sub", nullptr, P::NoValue},
                              {"", nullptr, P::NotAList}, {"", 3, P::NoKey}, {"2", "5", P::None},
                              {"blood", 40, P::None}};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        EXPECT_EQ(pairs[i].key, expected[i].key) << i;
        EXPECT_EQ(pairs[i].value, expected[i].value) << i;
        EXPECT_EQ(pairs[i].problem, expected[i].problem) << i;
    }
    EXPECT_EQ(pairs[1].skipLine(), "error: ...............key=nil or value=nil");
    EXPECT_EQ(pairs[3].skipLine(), "error: ..............type error");
    EXPECT_EQ(pairs[0].skipLine(), "");
}

TEST(FightRecordParser, HugeAndHostileRecordsGiveDefinedValues)
{
    Json steps = Json::array();
    for (int round = 1; round <= 10000; ++round)
        steps.push_back({{"t", 1}, {"round", round}});
    // 1e12, 1e30 and -9e99 do not fit an int, and converting such a double directly is undefined
    // in C++, so they have to be clamped first. stage_id needs all 64 bits: its text is the
    // largest signed 64-bit value, which a detour through double would round up to 2^63.
    const Json fight = {{"process", steps},
                        {"team_l",
                         {{{"no", "l1"}, {"star", 2147483647}, {"level", 1e12}, {"scale", 1e300}, {"rage", "-9e99"}}}},
                        {"info", {{"stage_id", "9223372036854775807"}, {"round_max", 1e30}}}};
    std::vector<std::string> lines;
    const FightRecord record = parsed(fight, &lines);
    EXPECT_TRUE(lines.empty());
    ASSERT_EQ(record.process.size(), 10000u);
    EXPECT_EQ(record.process.back().round, 10000);
    const HeroRecord& hero = record.team_l.at(0);
    EXPECT_EQ(hero.level, 2147483647) << "clamped to the range of a number";
    EXPECT_EQ(hero.rage, -2147483647 - 1);
    EXPECT_EQ(record.info.stage_id, 9223372036854775807LL);
    EXPECT_EQ(record.info.round_max, 2147483647);
}

TEST(FightRecordParser, ResultTeamsReadLikeTheLineUps)
{
    const FightRecord record = parsed({{"result",
                                        {{"team", {{"team_l", {{{"no", "l2"}, {"rage", 4}, {"blood_hidden", 1}}}},
                                                   {"team_r", "x"}}},
                                         {"round", "7"}}}});
    ASSERT_TRUE(record.result.team);
    ASSERT_EQ(record.result.team->team_l.size(), 1u);
    EXPECT_EQ(record.result.team->team_l[0].rage, 4);
    EXPECT_EQ(record.result.team->team_l[0].blood_hidden, true);
    EXPECT_TRUE(record.result.team->team_r.empty());
    EXPECT_EQ(record.result.round, 7);
}

}  // namespace
