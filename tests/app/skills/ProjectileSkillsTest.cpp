/*
 * Checks the skills that send something from the actor to a target: aim, wait before the hit, time
 * of flight at several speeds, the push on the target, and where the ghost mist's waves start and
 * stop. Plain tests call the static geometry and timing functions directly. The others take skills
 * from the registry by id and play them in a battle world, either to the callback or just far
 * enough to look at the nodes built. Timing is measured between the launch and hit sounds in the
 * recorded events.
 */
#include "app/battle/support/BattleWorld.h"
#include "app/battle/support/FightEvents.h"
#include "app/skills/SkillRegistry.h"
#include "app/skills/families/ProjectileSkill.h"
#include "engine/actions/Call.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using battletest::effects;
using battletest::heroRecord;
using Kind = FightEvent::Kind;

TEST(FireballSkill, TheMissilePointsAtItsTarget)
{
    const float a = std::atan2(100.0f, 200.0f) * 180 / 3.14f;
    struct Case {
        const char* name;
        engine::Vec2 to;
        float rotation;
        bool mirrored;
    };
    const engine::Vec2 from{300, 300};
    // Targets to the left are mirrored, and the sign of the turn swaps with the side for the same
    // height. A target on the actor's own point has no direction and gives no turn and no
    // mirroring.
    for (const Case& c : {Case{"lower left", {100, 200}, -a, true}, Case{"upper left", {100, 400}, a, true},
                          Case{"lower right", {500, 200}, a, false}, Case{"upper right", {500, 400}, -a, false},
                          Case{"same point", from, 0, false}}) {
        const auto heading = ProjectileSkill::heading(from, c.to);
        EXPECT_NEAR(heading.rotation, c.rotation, 1e-4) << c.name;
        EXPECT_EQ(heading.mirrored, c.mirrored) << c.name;
    }
}

TEST(FireballSkill, TheHitLeadIsPlainSeconds)
{
    // The wait is the flight less the lead, held at zero: 0.05 - 0.1 would be negative and gives
    // 0.
    EXPECT_FLOAT_EQ(ProjectileSkill::hitWait(0.36f, 0.1f), 0.26f);
    EXPECT_FLOAT_EQ(ProjectileSkill::hitWait(0.1f, 0.1f), 0);
    EXPECT_FLOAT_EQ(ProjectileSkill::hitWait(0.05f, 0.1f), 0);
}

class ProjectileSkillsTest : public battletest::BattleWorld {
protected:
    // Plays the id from `actor` to `target` to its end; the time from the launch sound to the first hit sound.
    double launchToHit(int id, const std::shared_ptr<HeroShadowView>& actor,
                       const std::shared_ptr<HeroShadowView>& target)
    {
        // Set up before play(), so that the launch sound is among the events.
        battletest::FightEvents events;
        auto skill = SkillRegistry::shared().create(id, field().layerNode());
        bool done = false;
        skill->play(actor, {target}, engine::Call::create([&done] { done = true; }));
        EXPECT_TRUE(engine().runUntil([&] { return done; }, 10)) << id;
        double launched = -1, hit = -1;
        for (const FightEvent& e : events.all()) {
            if (e.kind == Kind::Sound && e.text == "sound/huixing.mp3")
                launched = e.time;
            // The first hit sound is kept. Without one, hit stays -1 and the result is negative,
            // which fails the callers' comparisons with positive times.
            if (e.kind == Kind::Sound && e.text == "sound/shouji2.mp3" && hit < 0)
                hit = e.time;
        }
        EXPECT_GE(launched, 0) << id;
        return hit - launched;
    }
};

TEST_F(ProjectileSkillsTest, AtSpeedThreeTheFireballStillLeadsTheArrivalByATenth)
{
    gameSys().fightSpeed = 3;
    auto actor = field().place(heroRecord("l1"), false, {100, 300});
    auto target = field().place(heroRecord("r1"), true, {100 + 999, 300});   // 999 px: a flight of 0.3 s at speed 3
    target->efTab = effects(Json::parse(R"([{"blood_sub":-5}])"));
    // The reaction starts 0.3 - 0.1 s after launch; its recoil and sound T(0.16) later.
    EXPECT_NEAR(launchToHit(2, actor, target), 0.2 + 0.16 / 3, 2.5 / 60);
    EXPECT_EQ(field().layer().getChildrenCount(), 0u) << "the missiles remove themselves";
    EXPECT_EQ(field().field().getChildrenCount(), 2u + 1) << "scorch and blast are gone (cards and the marker stay)";
}

TEST_F(ProjectileSkillsTest, TheWhirlwindsLeadShrinksWithTheSpeed)
{
    for (const int speed : {1, 2}) {
        gameSys().fightSpeed = speed;
        auto actor = field().place(heroRecord("l1"), false, {217, 509});
        auto target = field().place(heroRecord("r1"), true, {533, 509});
        // 366 px to 50 px beyond the target, at 1110 px/s times the speed; lead T(0.08), then T(0.15).
        const double flight = 366.0 / (1110.0 * speed);
        // At speed 1 this is 0.330 - 0.08 + 0.15 = 0.400 s, and at speed 2 half of that, 0.200 s,
        // as each part is divided by the speed.
        EXPECT_NEAR(launchToHit(1010, actor, target), flight - 0.08 / speed + 0.15 / speed, 2.5 / 60)
            << "speed " << speed;
        EXPECT_EQ(field().layer().getChildrenCount(), 0u) << "the looping whirlwind is removed on landing";
        // The next pass places l1 and r1 again, so these have to go first.
        field().clearCombatants();
    }
}

TEST_F(ProjectileSkillsTest, OnlyTheGhostMistSparesATargetMarkedNotHurt)
{
    for (const int id : {2, 91, 1010, 92, 1040, 4}) {
        field().clearCombatants();
        auto actor = field().place(heroRecord("l1"), false, {217, 509});
        auto target = field().place(heroRecord("r1"), true, {533, 509});
        target->efTab = effects(Json::parse(R"([["sub", -5]])"));
        target->nohurt = 1;
        auto skill = SkillRegistry::shared().create(id, field().layerNode());
        bool done = false;
        skill->play(actor, {target}, engine::Call::create([&done] { done = true; }));
        float pushed = 0;
        ASSERT_TRUE(engine().runUntil(
            [&] {
                // The largest offset from the slot is followed during the play, because a target
                // that has moved back by the end would look as if it had not been pushed.
                pushed = std::max(pushed, std::abs(target->getPositionX() - 533));
                return done;
            },
            10));
        // The id is sorted by its registered class name starting with GhostMist, so the list needs
        // no separate mark for the skill that spares the target.
        const bool mist = SkillRegistry::className(id).find("GhostMist") == 0;
        EXPECT_EQ(pushed > 10, !mist) << id << " pushed " << pushed;
        EXPECT_TRUE(target->efTab.empty()) << id << ": the effects play either way";
    }
}

TEST_F(ProjectileSkillsTest, FiveGhostMistWavesLeaveFromOnePointAboveTheActor)
{
    auto actor = field().place(heroRecord("l1"), false, {217, 509});
    std::vector<std::shared_ptr<HeroShadowView>> targets;
    for (const char* no : {"r1", "r2", "r3", "r4", "r5"})
        targets.push_back(field().place(heroRecord(no), true, battletest::standInPoint(no)));
    auto skill = SkillRegistry::shared().create(1040, field().layerNode());
    skill->play(actor, targets, nullptr);
    std::vector<engine::Vec2> waves;
    // Right after play() the waves are still hidden, which tells them from the other nodes on the
    // layer; once time moves this would no longer pick them out.
    for (const auto& child : field().layer().getChildren())
        if (!child->isVisible())
            waves.push_back(child->getPosition());
    ASSERT_EQ(waves.size(), 5u);
    for (const engine::Vec2 at : waves) {
        EXPECT_NEAR(at.x, 217, 1e-3);
        EXPECT_NEAR(at.y, 509 + 25, 1e-3);
    }
}

TEST(GhostMistSkill, AWaveStopsAHundredShortOnTheActorsSide)
{
    struct Case {
        engine::Vec2 from, to, end;
    };
    // The stop lies on the straight line, 100 px before the target. From (100, 100) to (400, 500)
    // is 500 px in the direction (0.6, 0.8), so the wave ends at (400 - 60, 500 - 80) = (340,
    // 420).
    for (const Case& c : {Case{{100, 300}, {500, 300}, {400, 300}}, Case{{500, 300}, {100, 300}, {200, 300}},
                          Case{{100, 100}, {400, 500}, {340, 420}}, Case{{400, 500}, {100, 100}, {160, 180}}}) {
        const engine::Vec2 end = ProjectileSkill::waveEnd(c.from, c.to);
        EXPECT_NEAR(end.x, c.end.x, 1e-3);
        EXPECT_NEAR(end.y, c.end.y, 1e-3);
    }
}

}  // namespace
