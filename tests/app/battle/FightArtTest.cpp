// The art a fight loads when its scene is built: what a record's skills and effects
// name, and how the held art outlives a clean-up of unused art until it is released.
#include "app/battle/FightArt.h"
#include "app/battle/FightRecordParser.h"
#include "app/skills/SkillRegistry.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/ResourceContext.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "harness/EngineHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A record whose one action step plays `atk` with `ef` on its target.
FightRecord oneStep(int atk, Json ef, Json start = Json::array())
{
    // One combatant a side: l1 acts with the skill `atk` and r1 takes `ef`. The JSON goes through
    // the real parser, so the cases depend on what it keeps.
    const Json fight{{"team_l", Json::array({{{"no", "l1"}}})},
                     {"team_r", Json::array({{{"no", "r1"}}})},
                     {"start", std::move(start)},
                     {"process", Json::array({{{"t", 2},
                                               {"do", {{"no", "l1"}, {"atk", atk}}},
                                               {"tag", Json::array({{{"no", "r1"}, {"ef", std::move(ef)}}})}}})}};
    return FightRecordParser().parse(fight);
}

TEST(FightArtOfRecord, NamesTheArtOfTheRecordsSkillsAndEffects)
{
    // One record with paths its art must contain and paths it must not; the second list shows that
    // art is picked by the record and not loaded wholesale.
    struct Case {
        const char* what;
        FightRecord record;
        std::vector<std::string> held;
        std::vector<std::string> notHeld;
    };
    const Json sub = Json::array({Json::array({"sub", -10})});
    // Art is named by key more than by value: poison with 1 brings the picture of its cue as well
    // as the loop, and s_atk with 1 brings both arrow pictures. Number pictures come only with a
    // number effect, so the case with an empty list must not hold them. Effects in the record's
    // start list count like those of its steps.
    const Case cases[]{
        {"a fireball",
         oneStep(2, sub),
         {"animation/skill_hqs_ani.plist", "animation/skill_fireball_hurt_ani1.png",
          "animation/skill_fireball_hurt_ani2.plist", "fight/num_fight_1.png"},
         {"animation/skill_ghost_mist_ani.plist", "animation/skill_ghost_mist_start_ani.plist"}},
        {"a ghost mist and its start-up",
         oneStep(1040, sub),
         {"animation/skill_ghost_mist_ani.plist", "animation/skill_ghost_mist_start_ani.plist"},
         {"animation/skill_hqs_ani.plist"}},
        {"an id of no class plays the fireball", oneStep(987654, sub), {"animation/skill_hqs_ani.plist"}, {}},
        {"every skill: the base's flourish, name plate, auras and hit flash",
         oneStep(2, Json::array()),
         {"animation/skillstart.plist", "fight/jz_bg.png", "animation/ani_skillqs_4_2.plist",
          "animation/herteffect_1.plist"},
         {"fight/num_fight_1.png"}},
        {"a status loop with its cue, a label cue and a rise",
         oneStep(2, Json::array({Json::array({"poison", 1}), Json::array({"dodge", 1}), Json::array({"s_atk", 1})})),
         {"animation/ani_buff_poison.plist", "chImage/ef_poison.png", "chImage/ef_dodge.png", "chImage/s_atk_0.png",
          "chImage/s_atk_1.png"},
         {"animation/ani_buff_fire.plist"}},
        {"the start effects",
         oneStep(2, Json::array(), Json::array({{{"no", "r1"}, {"ef", Json::array({Json::array({"freeze", 1})})}}})),
         {"animation/ani_buff_freeze.plist"},
         {}},
        {"an unknown key names nothing", oneStep(2, Json::array({Json::array({"hp", -10})})), {}, {"chImage/ef_hp.png"}},
    };
    SkillRegistry registry;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the names are gathered here; no engine runs in this test and nothing is loaded.
        const std::set<std::string> art = FightArt::ofRecord(c.record, registry);
        for (const std::string& path : c.held)
            EXPECT_TRUE(art.contains(path)) << path;
        for (const std::string& path : c.notHeld)
            EXPECT_FALSE(art.contains(path)) << path;
    }
}

TEST(FightArtHold, HeldArtSurvivesACleanUpUntilItIsReleased)
{
    EngineHarness harness;
    harness.runEmptyScene();
    engine::ResourceContext& resources = engine::ResourceContext::current();
    const std::string atlas = "animation/skill_hqs_ani.plist";
    const std::string picture = "animation/skill_fireball_hurt_ani1.png";
    // Starts from a cache without the atlas, so that finding it later is the work of load() alone.
    resources.removeUnused();
    ASSERT_FALSE(resources.spriteFrames().isSpriteFramesWithFileLoaded(atlas));

    FightArt art;
    // The last two paths name no existing art; they must neither stop the load nor spoil the hold
    // on the first two.
    art.load({atlas, picture, "animation/none_such.plist", "fight/none_such.png"});
    EXPECT_TRUE(art.holds(atlas));
    resources.removeUnused();                     // a screen's clean-up during the fight
    EXPECT_TRUE(resources.spriteFrames().isSpriteFramesWithFileLoaded(atlas));
    // The atlas must keep its frames too, not just its mark as loaded.
    EXPECT_FALSE(resources.spriteFrames().frameNamesOfFile(atlas).empty());
    EXPECT_TRUE(resources.textures().contains(picture));

    // Releasing gives up the hold, and the next clean-up then removes the art. Without the release
    // the two last checks would fail, as the clean-up above showed.
    art.release();
    EXPECT_TRUE(art.empty());
    resources.removeUnused();
    EXPECT_FALSE(resources.spriteFrames().isSpriteFramesWithFileLoaded(atlas));
    EXPECT_FALSE(resources.textures().contains(picture));
}

}  // namespace
