// Whole fights, headless on the stand-in field and the virtual clock: generated
// realistic battles, eight a side, over every skill id of the registry, play to the
// end stage with each step applying exactly the effect lists the generator
// expected (the rams' hits given by the contact test and the catch-up); the
// hostile records end without a crash, played out or skipped.
#include "FightGenerator.h"
#include "app/battle/FightPlayback.h"
#include "app/battle/FightRecordParser.h"
#include "app/battle/support/BattleWorld.h"
#include "app/battle/support/FightEvents.h"
#include "app/skills/SkillRegistry.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using battletest::expectedPairs;
using battletest::standInPoint;
using Kind = FightEvent::Kind;

constexpr std::uint32_t kShards = 30;
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build plays a sample, each fight there costing several times as much.
constexpr std::uint32_t kFightsPerShard = 2;
#else
constexpr std::uint32_t kFightsPerShard = 10;   // 300 fights in all
#endif

class GeneratedFightsTest : public battletest::BattleWorld {
protected:
    // Stands both teams on their slots (the field's origin for a slot id that names none)
    // and starts the contact test as the fight scene does.
    std::shared_ptr<FightPlayback> start(const FightRecord& record)
    {
        field().clearCombatants();
        field().endStages = 0;
        field().roundLabel.clear();
        field().layer().removeAllChildren();
        for (const auto* side : {&record.team_l, &record.team_r})
            for (const HeroRecord& hero : *side)
                field().place(hero, side == &record.team_r,
                              field().slotPoint(hero.no.value_or("")).value_or(engine::Vec2{0, 0}));
        m_registry = std::make_unique<SkillRegistry>();
        auto playback = FightPlayback::create(field(), record, m_registry.get());
        playback->scheduleContactTest(field().field());   // replaces the last fight's
        return playback;
    }

private:
    std::unique_ptr<SkillRegistry> m_registry;
};

class GeneratedFightShard : public GeneratedFightsTest, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(GeneratedFightShard, EachStepAppliesTheListsTheGeneratorExpected)
{
    for (std::uint32_t n = 0; n < kFightsPerShard; ++n) {
        const std::uint32_t seed = GetParam() * kFightsPerShard + n + 1;
        fightgen::FightOptions options;
        options.seed = seed;
        options.skills = SkillRegistry::ids();
        const fightgen::GeneratedFight generated = fightgen::FightGenerator(options).realistic();
        FightRecordParser parser;
        const FightRecord record = parser.parse(generated.fight);
        ASSERT_TRUE(parser.lines().empty()) << "seed " << seed;
        ASSERT_EQ(record.team_l.size() + record.team_r.size(), 16u);
        gameSys().fightSpeed = static_cast<int>(seed % 3) + 1;

        auto playback = start(record);
        std::map<int, std::vector<std::string>> shown;
        std::vector<std::string> skipped;
        FightEventLog::setListener([&](const FightEvent& e) {
            if (e.kind == Kind::PairShown)
                shown[playback->fightIndex()].push_back(e.who + " " + e.text + " " + e.detail);
            if (e.kind == Kind::Skip)
                skipped.push_back(e.who + " " + e.text);
        });
        playback->processAction();
        const bool ended = engine().runUntil([&] { return playback->ended(); }, 3600);
        engine().advance(2);   // the last step's numbers and fades
        FightEventLog::setListener({});
        ASSERT_TRUE(ended) << "seed " << seed << " stopped at step " << playback->fightIndex();
        EXPECT_EQ(field().endStages, 1) << "seed " << seed;
        EXPECT_TRUE(skipped.empty()) << "seed " << seed << ": " << skipped.front();
        for (std::size_t i = 0; i < generated.effects.size(); ++i) {
            std::vector<std::string> actual = shown[static_cast<int>(i) + 1];
            std::sort(actual.begin(), actual.end());
            ASSERT_EQ(actual, expectedPairs(generated.effects[i]))
                << "seed " << seed << ", step " << i + 1 << ": " << generated.fight["process"][i].dump();
        }
        EXPECT_TRUE(engine().errors().empty()) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(ThreeHundredFights, GeneratedFightShard, ::testing::Range<std::uint32_t>(0, kShards));

TEST_F(GeneratedFightsTest, HostileRecordsPlayOutOrSkipWithoutACrash)
{
    fightgen::FightOptions options;
    options.seed = 9;
    options.skills = SkillRegistry::ids();
    for (const auto& generated : fightgen::FightGenerator(options).robustness()) {
        for (const bool skip : {false, true}) {
            const std::string name = generated.name + (skip ? ", skipped" : ", played out");
            FightRecordParser parser;
            const FightRecord record = parser.parse(generated.fight);
            auto playback = start(record);
            playback->processAction();
            if (skip) {
                engine().advance(0.5);
                playback->jumpFight(record.result.team);
            }
            EXPECT_TRUE(engine().runUntil([&] { return playback->ended(); }, 3600)) << name;
            engine().advance(3);   // whatever was in flight runs out on what is left
            EXPECT_EQ(field().endStages, 1) << name;
            EXPECT_TRUE(engine().errors().empty()) << name;
        }
    }
}

}  // namespace
