/*
 * Holds the registry's id table against a second copy written out by hand, then builds skills by
 * id and by name and checks that each one is of the class asked for. The lookups of ids and class
 * names are static and need no battle, while the tests that build skills run on a battle world,
 * whose layer node is handed to create; none of the skills is played. Most creations go through
 * the shared registry, but the two tests that read the fallback log each do so on a registry of
 * their own.
 */
#include "app/battle/support/BattleWorld.h"
#include "app/skills/SkillRegistry.h"
#include "app/skills/families/BarrageTable.h"
#include "app/skills/families/BurstTable.h"
#include "app/skills/families/CarnelianTable.h"
#include "app/skills/families/DashTable.h"
#include "app/skills/families/ProjectileTable.h"
#include "app/skills/families/RainTable.h"
#include "app/skills/families/RamTable.h"
#include "app/skills/families/StrikeTable.h"
#include "app/skills/scripts/ScriptTable.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The hand-written table has to change together with the registry's: a new id fails the counts of
// 90 until its row and the totals are brought up to date here.
TEST(SkillRegistry, TheTableGivesEachIdItsClass)
{
    const std::vector<int> ids = SkillRegistry::ids();
    EXPECT_EQ(ids.size(), 90u);
    // The set drops repeats and the vector keeps them, so a single id listed twice would leave 89
    // here while the size check above still saw 90.
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 90u) << "no id twice";
    std::set<std::string> classes;
    for (const int id : ids)
        classes.insert(SkillRegistry::className(id));
    // Fewer classes than ids, because several ids may select one class, as the six of
    // FireballSkill do.
    EXPECT_EQ(classes.size(), 68u);
    // Selected and unselected classes must not overlap. A class that gains its first id has to
    // leave the unselected list, which moves both the 68 above and the 13 below.
    for (const auto& name : SkillRegistry::unselectedClasses())
        EXPECT_EQ(classes.count(name), 0u) << name << " is selected by no id";
    EXPECT_EQ(SkillRegistry::unselectedClasses().size(), 13u);

    // The whole table, class by class.
    const std::map<std::string, std::vector<int>> table{
        {"BasicSkill", {1}},
        {"FireballSkill", {2, 1030, 2100, 2110, 2120, 10010}},
        {"AddBloodSkill", {3, 1080}},
        {"GhostMistGreenSkill", {4}},
        {"LightSkill", {7, 1150, 2060}},
        {"MagicKill", {8, 1060}},
        {"ElecticalDragonDrillSkill", {11}},
        {"ElecticalDragonDrillOnVerticalSkill", {12}},
        {"CometCollisionSkill", {21}},
        {"CometCollisionOnVerticalSkill", {22}},
        {"CometCollisionBlueSkill", {31, 2010}},
        {"CometCollisionBlueOnVerticalSkill", {32}},
        {"FireballBlackSkill", {91}},
        {"WhirlWindBlackSkill", {92, 1090}},
        {"DragonBlackSkill", {93}},
        {"LightBlackSkill", {94}},
        {"FlameBirdBlackSkill", {95}},
        {"MagicBlackKill", {97}},
        {"WhirlWindSkill", {1010, 1130, 2160}},
        {"ThunderStrikeSkill", {1020, 1140, 2070, 2080}},
        {"GhostMistSkill", {1040, 2140}},
        {"TopazSkill", {1050}},
        {"FrostBurstSkill", {1061}},
        {"NeedleBarrageSkill", {1070, 3150}},
        {"OnyxSkill", {1100, 1110}},
        {"LapisSkill", {1120}},
        {"PetalSkill", {2020, 3230}},
        {"SnowSongSkill", {2030}},
        {"BullChargeSkill", {2040, 2170}},
        {"DragonSkill", {2050}},
        {"StarBarrageSkill", {2130}},
        {"HaloRainSkill", {2150}},
        {"CoralSkill", {2180}},
        {"JadeSkill", {3010}},
        {"PeridotSkill", {3020}},
        {"RubySkill", {3030}},
        {"ThornSkill", {3040}},
        {"MoonstoneSkill", {3050}},
        {"SunstoneSkill", {3060}},
        {"SapphireSkill", {3070}},
        {"AmberSkill", {3080}},
        {"MalachiteSkill", {3090}},
        {"ObsidianSkill", {3110}},
        {"CarnelianSkill", {3120}},
        {"DragonGoldBeginSkill", {3130}},
        {"ManyArrowSkill", {3170}},
        {"FeijianSkill", {3190}},
        {"IceRainSkill", {3210, 3380}},
        {"AmethystSkill", {3250}},
        {"CitrineSkill", {3260}},
        {"QuartzSkill", {3270}},
        {"GarnetSkill", {3290}},
        {"EmeraldSkill", {3390}},
        {"ZirconSkill", {3400}},
        {"SpinelSkill", {3410}},
        {"TravelCastSkill", {3420}},
        {"StarBarrageGoldBeginSkill", {3430}},
        {"JasperSkill", {3440}},
        {"OpalSkill", {3450}},
        {"FireRainSkill", {3460}},
        {"JetSkill", {3470}},
        {"BerylSkill", {4010}},
        {"AgateSkill", {4020}},
        {"PearlSkill", {4030}},
        {"TurquoiseSkill", {4040}},
        {"DeathSkill", {4060}},
        {"SlumberSkill", {4070}},
        {"AbyssSkill", {4080}},
    };
    // The loop proves only the pairs written in the table, so their number is tallied as well.
    // Leaving out the row of JasperSkill, for example, would fail no className check but would
    // give 89 pairs and 67 classes.
    std::size_t listed = 0;
    for (const auto& [name, classIds] : table)
        for (const int id : classIds) {
            EXPECT_EQ(SkillRegistry::className(id), name) << id;
            ++listed;
        }
    EXPECT_EQ(listed, 90u);
    EXPECT_EQ(table.size(), 68u);
    // An id above the table, zero and a negative id all resolve to a class name instead of
    // failing, so className can be called with an unchecked id.
    for (const int id : {9999, 0, -1})
        EXPECT_EQ(SkillRegistry::className(id), "FireballSkill") << id;
}

TEST(SkillRegistry, OnlyTheRamIdsAreRams)
{
    // Seven ids over six classes, since 31 and 2010 both select CometCollisionBlueSkill. The check
    // runs over the whole table and works both ways: a ram missing from this set fails as surely
    // as a listed id that is no ram.
    const std::set<int> rams{11, 12, 21, 22, 31, 32, 2010};
    for (const int id : SkillRegistry::ids())
        EXPECT_EQ(SkillRegistry::isRam(id), rams.count(id) > 0) << id;
}

// The fixture has another name than the plain suite above because GoogleTest does not let TEST and
// TEST_F share one suite name.
class SkillRegistryTest : public battletest::BattleWorld {};

TEST_F(SkillRegistryTest, AnIdOutsideTheTablePlaysTheFallbackAndLogsNothing)
{
    SkillRegistry registry;
    for (const int id : {9999, 0, -1}) {
        const auto skill = registry.create(id, field().layerNode());
        EXPECT_STREQ(skill->className(), "FireballSkill") << id;
        // The fallback changes the class but not the id: a skill asked for as 9999 is a
        // FireballSkill that still carries 9999.
        EXPECT_EQ(skill->skillId, id);
    }
    EXPECT_TRUE(registry.fallbacksLogged().empty()) << "the fallback's own ids log nothing";
}

// Goes by name, so it also reaches classes such as ArrowSkill and TidalSkill, which the id table
// never selects.
TEST_F(SkillRegistryTest, EveryBuiltClassIsRegisteredUnderItsName)
{
    for (const char* name : {"FireballSkill", "FireballBlackSkill", "SimpleSkill", "BasicSkill", "AddBloodSkill", "MagicKill", "MagicBlackKill",
                             "PetalSkill", "ThunderStrikeSkill", "ThunderStrikeBlackSkill", "DeathSkill",
                             "WhirlWindSkill", "WhirlWindBlackSkill", "GhostMistSkill", "GhostMistGreenSkill",
                             "StarBarrageSkill", "StarBarrageGoldBeginSkill", "NeedleBarrageSkill", "ThornSkill",
                             "ManyArrowSkill", "LightSkill", "LightBlackSkill", "OnyxSkill", "TourmalineSkill",
                             "FeijianSkill", "ArrowSkill", "BullChargeSkill", "CometCollisionSkill",
                             "CometCollisionBlueSkill", "ElecticalDragonDrillSkill", "CometCollisionOnVerticalSkill",
                             "CometCollisionBlueOnVerticalSkill", "ElecticalDragonDrillOnVerticalSkill",
                             "HorizontallySkill", "VerticalSkill", "JasperSkill", "FrostBurstSkill",
                             "FrostBurstOnVerticalSkill", "FlameBirdSkill", "FlameBirdBlackSkill", "SnowSongSkill",
                             "SlumberSkill", "RingBladeSkill", "DragonSkill", "DragonBlackSkill", "DragonGoldBeginSkill",
                             "HaloRainSkill", "StarRainSkill", "FireRainSkill", "IceRainSkill", "PearlSkill",
                             "CarnelianSkill", "TurquoiseSkill", "AgateSkill", "BerylSkill", "TidalSkill", "JadeSkill",
                             "AmberSkill", "CitrineSkill", "AbyssSkill"}) {
        // Presence and the built pointer are asserted before className is called, so an
        // unregistered name ends the test with a message and not with a null dereference.
        ASSERT_TRUE(SkillRegistry::shared().has(name)) << name;
        const auto skill = SkillRegistry::shared().create(name, field().layerNode());
        ASSERT_TRUE(skill) << name;
        EXPECT_STREQ(skill->className(), name);
    }
    EXPECT_STREQ(SkillRegistry::shared().create(2, field().layerNode())->className(), "FireballSkill");
}

// A name listed twice across the tables would quietly replace the first class.
TEST_F(SkillRegistryTest, EveryFamilyRowPlaysItsOwnRowAndNoClassIsListedTwice)
{
    // One set serves all the tables, so a name repeated in two different families is caught as
    // well as one repeated within a family.
    std::set<std::string> names;
    // A template lambda, because each family has its own row type; Family is deduced from the
    // table passed in. An ASSERT inside it returns from the lambda only, so one bad row ends the
    // check of its table and the other tables are still checked.
    const auto check = [&]<class Family>(FamilyTable<Family> table) {
        for (const FamilyRow<Family>& member : table) {
            EXPECT_TRUE(names.insert(member.className).second) << member.className << " is listed twice";
            // The cast yields null when the registered class is not built on this family's engine,
            // even if its name is right.
            const auto skill =
                std::dynamic_pointer_cast<Family>(SkillRegistry::shared().create(member.className, field().layerNode()));
            ASSERT_TRUE(skill) << member.className << " plays its family's engine";
            EXPECT_STREQ(skill->className(), member.className);
            // Compares addresses, not contents: the skill must refer to the very row in the table.
            // A neighbour's row with equal values, or a copy of the right one, would fail.
            EXPECT_EQ(&skill->row(), &member.row) << member.className;
        }
    };
    check(projectileTable());
    check(dashTable());
    check(ramTable());
    check(barrageTable());
    check(burstTable());
    check(rainTable());
    check(strikeTable());
    check(carnelianTable());
    // Script rows join the same set of names but are not built here, as they have no family engine
    // to cast to.
    for (const ScriptRow& script : scriptTable())
        EXPECT_TRUE(names.insert(script.className).second) << script.className << " is listed twice";
    EXPECT_FALSE(names.contains("SimpleSkill")) << "the battle's own class is added beside the tables";
}

TEST_F(SkillRegistryTest, EveryAssetAClassListsIsDrawnByTheStandIns)
{
    // A set, so a class selected by several ids is visited once and its assets are counted once.
    std::set<std::string> names(SkillRegistry::unselectedClasses().begin(), SkillRegistry::unselectedClasses().end());
    for (const int id : SkillRegistry::ids())
        names.insert(SkillRegistry::className(id));
    int listed = 0;
    for (const std::string& name : names) {
        const auto skill = SkillRegistry::shared().create(name, field().layerNode());
        // A name that builds nothing is passed over, since only assets matter here; the last test
        // of the suite is the one that demands every class.
        if (!skill)
            continue;
        for (const std::string& path : skill->assets()) {
            ++listed;
            // The narrower case has to come first: a particle definition also ends in .plist and
            // would otherwise be loaded as a frame animation.
            if (path.ends_with(".plist") && path.find("/opal/") != std::string::npos)   // a particle definition
                EXPECT_GT(engine::ParticleSystem::create(path)->getTotalParticles(), 0) << name << ": " << path;
            else if (path.ends_with(".plist"))
                EXPECT_GT(display::newAnimation(path, 0.1f)->getFrameCount(), 0u) << name << ": " << path;
            else
                EXPECT_GT(engine::Sprite::create(path)->getContentSize().width, 0) << name << ": " << path;
        }
    }
    // Without a floor the test would pass with nothing checked if every asset list came back
    // empty. It is a lower bound, so classes added later do not disturb it.
    EXPECT_GE(listed, 30);
}

TEST_F(SkillRegistryTest, EveryIdOfTheTableAndEveryUnselectedClassPlaysItsOwnClass)
{
    // A registry of its own, so the log read below is about the ids created in this test.
    SkillRegistry registry;
    for (const int id : SkillRegistry::ids()) {
        const std::string name = SkillRegistry::className(id);
        const auto skill = registry.create(id, field().layerNode());
        EXPECT_EQ(skill->className(), name) << id;
    }
    // Read before the loop over the names, so it speaks for the creations by id alone.
    EXPECT_TRUE(registry.fallbacksLogged().empty()) << "no id falls back";
    for (const std::string& name : SkillRegistry::unselectedClasses()) {
        const auto skill = registry.create(name, field().layerNode());
        ASSERT_TRUE(skill) << name;
        EXPECT_EQ(skill->className(), name);
    }
}

}  // namespace
