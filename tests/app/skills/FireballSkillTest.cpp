/*
 * Checks the fireball's aim, the wait before its hit, and one whole flight in a battle world. The
 * first two tests call static functions and need no world. The last plays the skill to its
 * callback, then reads the launch and hit sounds from the recorded events and compares their
 * distance in time with the flight. It ends by counting the nodes left on the layer and the field.
 */
#include "app/battle/support/BattleWorld.h"
#include "app/battle/support/FightEvents.h"
#include "app/skills/FireballSkill.h"
#include "engine/actions/Call.h"
#include "engine/core/Runtime.h"

#include <cmath>

namespace {

using battletest::effects;
using battletest::heroRecord;
using Kind = FightEvent::Kind;

TEST(FireballSkill, TheMissilePointsAtItsTarget)
{
    // The same rounded 3.14 as in the expected angles is needed: it gives 26.579 degrees where a
    // full pi gives 26.565, a gap far wider than the 1e-4 allowed.
    const float a = std::atan2(100.0f, 200.0f) * 180 / 3.14f;
    struct Case {
        const char* name;
        engine::Vec2 to;
        float rotation;
        bool mirrored;
    };
    const engine::Vec2 from{300, 300};
    for (const Case& c : {Case{"lower left", {100, 200}, -a, true}, Case{"upper left", {100, 400}, a, true},
                          Case{"lower right", {500, 200}, a, false}, Case{"upper right", {500, 400}, -a, false},
                          Case{"same point", from, 0, false}}) {
        const auto heading = FireballSkill::heading(from, c.to);
        EXPECT_NEAR(heading.rotation, c.rotation, 1e-4) << c.name;
        EXPECT_EQ(heading.mirrored, c.mirrored) << c.name;
    }
}

TEST(FireballSkill, TheHitLeadIsPlainSeconds)
{
    // A tenth of a second comes off the flight, and flights of a tenth or less give zero instead
    // of a negative wait.
    EXPECT_FLOAT_EQ(FireballSkill::hitLead(0.36f), 0.26f);
    EXPECT_FLOAT_EQ(FireballSkill::hitLead(0.1f), 0);
    EXPECT_FLOAT_EQ(FireballSkill::hitLead(0.05f), 0);
}

class FireballSkillTest : public battletest::BattleWorld {};

TEST_F(FireballSkillTest, AtSpeedThreeTheHitStillLeadsTheArrivalByATenth)
{
    gameSys().fightSpeed = 3;
    battletest::FightEvents events;
    auto actor = field().place(heroRecord("l1"), false, {100, 300});
    auto target = field().place(heroRecord("r1"), true, {100 + 999, 300});   // 999 px: a flight of 0.3 s at speed 3
    target->efTab = effects(Json::parse(R"([{"blood_sub":-5}])"));
    auto skill = std::make_shared<FireballSkill>(field().layerNode());
    bool done = false;
    skill->play(actor, {target}, engine::Call::create([&done] { done = true; }));
    ASSERT_TRUE(engine().runUntil([&] { return done; }, 10));
    // The -1 stays if a sound was not heard, which the check on the launch turns into a failure.
    double launched = -1, hitSound = -1;
    for (const FightEvent& e : events.all()) {
        if (e.kind == Kind::Sound && e.text == "sound/huixing.mp3")
            launched = e.time;
        if (e.kind == Kind::Sound && e.text == "sound/shouji2.mp3")
            hitSound = e.time;
    }
    ASSERT_GE(launched, 0);
    // The reaction starts 0.3 - 0.1 s after launch; its recoil and sound T(0.16) later.
    EXPECT_NEAR(hitSound - launched, 0.2 + 0.16 / 3, 2.5 / 60);
    EXPECT_EQ(field().layer().getChildrenCount(), 0u) << "the missiles remove themselves";
    EXPECT_EQ(field().field().getChildrenCount(), 2u + 1) << "scorch and blast are gone (cards and the marker stay)";
}

}  // namespace
