#include "app/battle/support/BattleWorld.h"
#include "app/skills/SkillRegistry.h"

#include <map>
#include <set>
#include <string>

namespace {

TEST(SkillRegistry, TheTableGivesEachIdItsClass)
{
    const std::vector<int> ids = SkillRegistry::ids();
    EXPECT_EQ(ids.size(), 90u);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 90u) << "no id twice";
    std::set<std::string> classes;
    for (const int id : ids)
        classes.insert(SkillRegistry::className(id));
    EXPECT_EQ(classes.size(), 68u);
    for (const auto& name : SkillRegistry::unselectedClasses())
        EXPECT_EQ(classes.count(name), 0u) << name << " is selected by no id";
    EXPECT_EQ(SkillRegistry::unselectedClasses().size(), 13u);

    const std::map<int, std::string> samples{
        {1, "BasicSkill"},          {3, "AddBloodSkill"},     {1080, "AddBloodSkill"},
        {4, "GhostMistGreenSkill"}, {1061, "FrostBurstSkill"}, {2010, "CometCollisionBlueSkill"},
        {10010, "FireballSkill"},   {4080, "AbyssSkill"},     {3230, "PetalSkill"},
        {2080, "ThunderStrikeSkill"}, {97, "MagicBlackKill"}, {4060, "DeathSkill"},
    };
    for (const auto& [id, name] : samples)
        EXPECT_EQ(SkillRegistry::className(id), name) << id;
    for (const int id : {9999, 0, -1})
        EXPECT_EQ(SkillRegistry::className(id), "FireballSkill") << id;
}

TEST(SkillRegistry, OnlyTheRamIdsAreRams)
{
    const std::set<int> rams{11, 12, 21, 22, 31, 32, 2010};
    for (const int id : SkillRegistry::ids())
        EXPECT_EQ(SkillRegistry::isRam(id), rams.count(id) > 0) << id;
}

class SkillRegistryTest : public battletest::BattleWorld {};

TEST_F(SkillRegistryTest, AClassNotBuiltYetPlaysTheFallbackLoggedOncePerName)
{
    SkillRegistry registry;
    for (const int id : {1150, 7, 2060, 1150}) {
        const auto skill = registry.create(id, field().layerNode());
        EXPECT_STREQ(skill->className(), "FireballSkill") << id;
        EXPECT_EQ(skill->skillId, id);
    }
    EXPECT_EQ(registry.fallbacksLogged(), std::set<std::string>{"LightSkill"});
    for (const int id : {9999, 0})
        EXPECT_STREQ(registry.create(id, field().layerNode())->className(), "FireballSkill");
    EXPECT_EQ(registry.fallbacksLogged(), std::set<std::string>{"LightSkill"}) << "the fallback's own ids log nothing";
}

TEST_F(SkillRegistryTest, EveryBuiltClassIsRegisteredUnderItsName)
{
    for (const char* name : {"FireballSkill", "SimpleSkill", "BasicSkill", "AddBloodSkill", "MagicKill", "MagicBlackKill",
                             "PetalSkill", "ThunderStrikeSkill", "ThunderStrikeBlackSkill", "DeathSkill"}) {
        ASSERT_TRUE(SkillRegistry::shared().has(name)) << name;
    }
    EXPECT_STREQ(SkillRegistry::shared().create(2, field().layerNode())->className(), "FireballSkill");
}

}  // namespace
