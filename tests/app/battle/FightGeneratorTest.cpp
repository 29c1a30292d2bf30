/*
 * Checks the fight generator against two readers of its output, the rule validator and the record
 * parser. Realistic records must pass both without a complaint, while copies damaged on purpose
 * must draw the matching complaint from the validator. Robustness records may be malformed and
 * have to parse into usable values. Seeds are fixed, so a failure can be repeated from its seed,
 * and the last test runs the command-line program and compares its file with a record generated
 * in-process.
 */
#include "FightGenerator.h"
#include "FightValidator.h"
#include "app/battle/FightRecordParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

using fightgen::FightGenerator;
using fightgen::FightOptions;
using fightgen::FightValidator;
using fightgen::Json;

FightOptions seeded(std::uint32_t seed)
{
    FightOptions options;
    options.seed = seed;
    return options;
}

// Every entry brings its own leading line break, so {"a", "b"} becomes an indented two-line block
// under the failure message and an empty list adds nothing to it.
std::string joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const auto& line : lines)
        all += "\n  " + line;
    return all;
}

TEST(FightGenerator, OneSeedGivesOneRecord)
{
    // Both sides build a new generator, so equality shows that the record follows from the options
    // and not from state kept between runs.
    EXPECT_EQ(FightGenerator(seeded(7)).realistic().fight, FightGenerator(seeded(7)).realistic().fight);
    EXPECT_NE(FightGenerator(seeded(7)).realistic().fight, FightGenerator(seeded(8)).realistic().fight);
}

TEST(FightGenerator, RealisticRecordsKeepTheRulesAndParseQuietly)
{
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        const auto generated = FightGenerator(seeded(seed)).realistic();
        EXPECT_TRUE(FightValidator(seeded(seed)).check(generated.fight).empty())
            << "seed " << seed << joined(FightValidator(seeded(seed)).check(generated.fight));
        ASSERT_EQ(generated.effects.size(), generated.fight["process"].size()) << "one entry per step";
        FightRecordParser parser;
        const FightRecord record = parser.parse(generated.fight);
        EXPECT_TRUE(parser.lines().empty()) << "seed " << seed << joined(parser.lines());
        EXPECT_EQ(record.team_l.size(), 8u);
        EXPECT_EQ(record.team_r.size(), 8u);
    }
}

TEST(FightGenerator, TheGivenSkillIdsAreTheOnlyOnesBesideTheRams)
{
    FightOptions options = seeded(3);
    options.skills = {1150};
    // The ram lists supply skill ids besides skills, so both must be empty before 1150 can be the
    // one id expected in every action.
    options.rowRams.clear();
    options.columnRams.clear();
    const Json fight = FightGenerator(options).realistic().fight;
    int actions = 0;
    for (const Json& step : fight["process"])
        if (step["t"] == 2) {
            ++actions;
            EXPECT_EQ(step["do"]["atk"], 1150);
        }
    // Without this count a fight that holds no action would pass with nothing compared.
    EXPECT_GT(actions, 0);
}

TEST(FightGenerator, TheValidatorCatchesEachBrokenRule)
{
    const Json good = FightGenerator(seeded(5)).realistic().fight;
    // Returns a reference into the record passed in, so the edits below land in the damaged copy.
    // A record without an action throws, which fails the test instead of leaving the copy
    // undamaged.
    auto firstAction = [](Json& fight) -> Json& {
        for (Json& step : fight["process"])
            if (step["t"] == 2)
                return step;
        throw std::runtime_error("no action");
    };
    struct Case {
        const char* broken;                     // what the validator must say
        std::function<void(Json&)> breakIt;
    };
    const Case cases[]{
        {"is taken twice", [](Json& f) { f["team_l"][1]["no"] = "l1"; }},
        {"without its blood",
         [&](Json& f) {
             Json& ef = firstAction(f)["tag"][0]["ef"];
             for (auto it = ef.begin(); it != ef.end(); ++it)
                 if ((*it)[0] == "blood") {
                     // Erasing invalidates the iterator, so the loop has to stop right after it.
                     ef.erase(it);
                     break;
                 }
         }},
        {"is not at blood 0", [&](Json& f) { firstAction(f)["tag"][0]["ef"].push_back({"death", 1}); }},
        {"an action without a target", [&](Json& f) { firstAction(f)["tag"] = Json::array(); }},
        {"is not a live opponent",
         [&](Json& f) {
             Json& step = firstAction(f);
             // Gives the target the actor's own side letter: an actor l3 ends up aiming at l8.
             step["tag"][0]["no"] = step["do"]["no"].get<std::string>()[0] == 'l' ? "l8" : "r8";
         }},
        {"does not follow", [](Json& f) { f["process"][0]["round"] = 2; }},
        {"while it is off", [&](Json& f) { firstAction(f)["tag"][0]["ef"].push_back({"freeze", 0}); }},
        {"off its row",
         [&](Json& f) {
             Json& step = firstAction(f);
             step["do"]["atk"] = 21;
             const std::string actor = step["do"]["no"];
             const int row = actor[1] - '0';
             // Picks a number that is never the actor's own: l3 aims at r4, and l8 wraps round to
             // r1.
             step["tag"][0]["no"] = std::string(actor[0] == 'l' ? "r" : "l") + std::to_string(row % 8 + 1);
         }},
        {"stands but is dead",
         [](Json& f) {
             // Declares the opening line-up to be the survivors, which contradicts the deaths in
             // the process. The chosen seed must therefore give a fight in which somebody dies.
             f["result"]["team"]["team_l"] = f["team_l"];
             f["result"]["team"]["team_r"] = f["team_r"];
         }},
        {"is not the last round", [](Json& f) { f["result"]["round"] = 99; }},
    };
    const FightValidator validator(seeded(5));
    // The undamaged record has to be free of complaints first, otherwise a line found below might
    // not come from the damage.
    ASSERT_TRUE(validator.check(good).empty()) << joined(validator.check(good));
    for (const Case& c : cases) {
        // A new copy for each case keeps one damage from showing up in the next.
        Json broken = good;
        c.breakIt(broken);
        const auto lines = validator.check(broken);
        // One damage can break several rules at once, so the expected text may appear in any of
        // the lines.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const std::string& line) { return line.find(c.broken) != std::string::npos; }))
            << c.broken << joined(lines);
    }
}

TEST(FightGenerator, HostileRecordsParseToDefinedValues)
{
    const auto cases = FightGenerator(seeded(2)).robustness();
    EXPECT_GE(cases.size(), 15u);
    for (const auto& generated : cases) {
        FightRecordParser parser;
        const FightRecord record = parser.parse(generated.fight);
        EXPECT_GE(record.info.bg, 0) << generated.name;
        for (const FightStep& step : record.process)
            for (const FightTarget& target : step.tag)
                EXPECT_FALSE(target.no.empty()) << generated.name;
        // This check and the next are chosen by case name, so they apply as long as the generator
        // uses these names.
        if (generated.name == "many_round_markers") {
            EXPECT_EQ(record.process.size(), 10000u);
        }
        if (generated.name == "fields_of_wrong_types") {
            EXPECT_FALSE(parser.lines().empty());
        }
    }
}

TEST(FightGenerator, TheCommandWritesARecordThatReadsBackQuietly)
{
    const auto file = std::filesystem::path(CLIENT_BINARY_DIR) / "fightgen-test-record.json";
    const std::string command =
        std::string(CLIENT_BINARY_DIR) + "/fightgen --seed 11 --out '" + file.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const Json fight = Json::parse(text.str());
    // The command gets nothing but the seed, so its other options must have the same defaults as
    // FightOptions for the two records to match.
    EXPECT_EQ(fight, FightGenerator(seeded(11)).realistic().fight);
    FightRecordParser parser;
    (void)parser.parse(fight);
    EXPECT_TRUE(parser.lines().empty()) << joined(parser.lines());
    std::filesystem::remove(file);
}

}  // namespace
