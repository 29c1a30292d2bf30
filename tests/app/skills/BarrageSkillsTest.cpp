// The barrages: the shots' vectors, departures and flights at each speed, the hit
// sprites on the attacker's side, and each target's effects after its own last hit.
#include "app/battle/support/SkillWorld.h"
#include "app/skills/ShotFlight.h"
#include "app/skills/SkillRegistry.h"
#include "engine/actions/Call.h"
#include "engine/core/Runtime.h"
#include "engine/sprites/Sprite.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using Kind = FightEvent::Kind;

class BarrageSkillsTest : public battletest::SkillWorld {
protected:
    // Each shot and hit sprite as built (shot, hit, shot, hit, ... per target), and
    // when each shot was first shown and removed, counted from the first departure.
    struct Shots {
        // With six shots a target, shot n of target t (both from 0) sits at 12 * t + 2 * n and its
        // hit sprite one place later. The shared pointers keep a removed node alive, so its
        // missing parent can still be read.
        std::vector<std::shared_ptr<engine::Node>> nodes;
        // Indexed like nodes, but only the even places, the shots, are filled in; the odd ones
        // stay at -1.
        std::vector<double> shown, gone;
        // Counted from the cast, not from the first departure; -1 when the skill did not complete
        // within 10 s.
        double done = -1;
        double origin = -1;                       // the first departure, in game time
    };
    Shots play(int id)
    {
        auto skill = SkillRegistry::shared().create(id, field().layerNode());
        bool done = false;
        const double begin = now();
        skill->play(m_actor, m_targets, engine::Call::create([&done] { done = true; }));
        skill.reset();
        Shots shots;
        // A shot is built hidden, its hit sprite right after it; the effect lists may add nodes of their own.
        const auto& children = field().layer().getChildren();
        // The index advances by one even after a match, so a hit sprite is tried as a shot too;
        // the visibility check is what keeps the pairs from overlapping.
        for (std::size_t i = 0; i + 1 < children.size(); ++i)
            if (!children[i]->isVisible() && std::dynamic_pointer_cast<engine::Sprite>(children[i]) &&
                std::dynamic_pointer_cast<engine::Sprite>(children[i + 1])) {
                shots.nodes.push_back(children[i]);
                shots.nodes.push_back(children[i + 1]);
            }
        shots.shown.assign(shots.nodes.size(), -1);
        shots.gone.assign(shots.nodes.size(), -1);
        engine().runUntil(
            [&] {
                for (std::size_t i = 0; i < shots.nodes.size(); i += 2) {
                    if (shots.shown[i] < 0 && shots.nodes[i]->isVisible())
                        shots.shown[i] = now();
                    if (shots.gone[i] < 0 && !shots.nodes[i]->getParent())
                        shots.gone[i] = now();
                }
                return done;
            },
            10);
        shots.done = done ? now() - begin : -1;
        // Rebasing on the first departure spares the tests from knowing how long the cast takes to
        // reach it. The origin is kept to turn a relative time back into game time.
        shots.origin = shots.shown[0];
        for (std::size_t i = 0; i < shots.nodes.size(); i += 2) {
            shots.gone[i] -= shots.origin;
            shots.shown[i] -= shots.origin;
        }
        return shots;
    }
};

TEST_F(BarrageSkillsTest, SpeedShotsStopShortOfTheirAimAndTurnAlongTheirLine)
{
    struct Case {
        const char* name;
        engine::Vec2 from, aim;
        int speed;
        engine::Vec2 stop;
        float time, rotation;
        bool mirrored;
    };
    // The first line is (316, -180), 363.67 long. Stopping 104 short leaves 259.67, or 0.714 of
    // the way, which gives x 217 + 225.63 = 442.63. A shot heading down to the right has a
    // positive rotation. With no x difference, the stop lies 104 to the side of the aim, at the
    // aim's height, and the shot stays unturned.
    const Case cases[]{
        {"shot 1", {217, 509}, {533, 329}, 1, {442.63f, 380.48f}, 0.1521f, 29.68f, false},
        {"shot 2", {217, 539}, {533, 359}, 1, {442.63f, 410.48f}, 0.1521f, 29.68f, false},
        {"shot 1 at speed 2", {217, 509}, {533, 329}, 2, {442.63f, 380.48f}, 0.0760f, 29.68f, false},
        {"level with the origin", {300, 200}, {300, 400}, 1, {404, 400}, 0.1320f, 0, true},
    };
    for (const Case& c : cases) {
        gameSys().fightSpeed = c.speed;
        const ShotFlight::Plan plan = ShotFlight::plan({c.from, c.aim, c.from, 104, 0.13f, 0, true});
        EXPECT_NEAR(plan.stop.x, c.stop.x, 0.01) << c.name;
        EXPECT_NEAR(plan.stop.y, c.stop.y, 0.01) << c.name;
        // Time follows the distance to the stop, not to the aim: 259.67 in 0.1521 s and 225.42 in
        // 0.1320 s are both about 1707 points a second. Speed 2 halves the time.
        EXPECT_NEAR(plan.time, c.time, 1e-3) << c.name;
        EXPECT_NEAR(plan.rotation, c.rotation, 0.01) << c.name;
        EXPECT_EQ(plan.mirrored, c.mirrored) << c.name;
    }
}

TEST_F(BarrageSkillsTest, StarShotsLeaveAtPlainDelaysAndHitOnTheAttackersSide)
{
    struct Case {
        const char* actor;
        const char* target;
        int speed;
        engine::Vec2 hit2, hit3;
        double flight;
    };
    // l1 (217, 509) and r3 (533, 329).
    const Case cases[]{{"l1", "r3", 1, {473, 329}, {543, 374}, 0.1521},
                       {"l1", "r3", 2, {473, 329}, {543, 374}, 0.0760},
                       {"r3", "l1", 1, {277, 509}, {207, 554}, 0.1521}};
    for (const Case& c : cases) {
        gameSys().fightSpeed = c.speed;
        stand(c.actor, {c.target});
        const Shots shots = play(2130);
        const std::string name = std::string(c.actor) + " at speed " + std::to_string(c.speed);
        ASSERT_GE(shots.done, 0) << name;
        ASSERT_EQ(shots.nodes.size(), 12u) << name;
        // Nodes 3 and 5 are the hit sprites of shots 2 and 3. From the left they stand at the
        // target's x - 60 and x + 10; from the right the x offsets change sign, so 217 gives 277
        // and 207. The 45 points upward stay.
        EXPECT_NEAR(shots.nodes[3]->getPositionX(), c.hit2.x, 1e-3) << name;
        EXPECT_NEAR(shots.nodes[3]->getPositionY(), c.hit2.y, 1e-3) << name;
        EXPECT_NEAR(shots.nodes[5]->getPositionX(), c.hit3.x, 1e-3) << name;
        EXPECT_NEAR(shots.nodes[5]->getPositionY(), c.hit3.y, 1e-3) << name;
        // The same list serves both speeds: the fight speed shortens the flight but not the gaps
        // between shots.
        const double departures[]{0, 0.15, 0.3, 0.45, 0.65, 0.8};
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_NEAR(shots.shown[2 * i], departures[i], 1.5 / 60) << name << ", shot " << i + 1;
            EXPECT_NEAR(shots.gone[2 * i] - shots.shown[2 * i], c.flight, 1.5 / 60) << name << ", shot " << i + 1;
        }
    }
}

TEST_F(BarrageSkillsTest, NeedlesLeaveAtFightTimeAndFlyAFixedTime)
{
    gameSys().fightSpeed = 2;
    stand("l1", {"r2", "r5"});
    const Shots shots = play(1070);
    ASSERT_GE(shots.done, 0);
    ASSERT_EQ(shots.nodes.size(), 24u);
    // These are the gaps of 0.15 and 0.2 s halved by speed 2, while the flight below stays at 0.1
    // s.
    const double departures[]{0, 0.075, 0.15, 0.225, 0.325, 0.4};
    // The remainder by 6 restarts the list for the second target, so both targets' volleys leave
    // together.
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_NEAR(shots.shown[2 * i], departures[i % 6], 1.5 / 60) << "shot " << i + 1;
        EXPECT_NEAR(shots.gone[2 * i] - shots.shown[2 * i], 0.1, 1.5 / 60) << "shot " << i + 1;
    }
}

TEST_F(BarrageSkillsTest, EachTargetShowsItsEffectsAfterItsOwnSixthHit)
{
    // r8 (670, 60) stands further from l1 than r1 (533, 509): its shots land later.
    stand("l1", {"r1", "r8"});
    const Shots shots = play(2130);
    ASSERT_GE(shots.done, 0);
    double shown[2]{-1, -1};
    for (const FightEvent& e : m_events.all())
        for (std::size_t t = 0; t < 2; ++t)
            if (e.kind == Kind::PairShown && e.who == m_targets[t]->heroId() && shown[t] < 0)
                shown[t] = e.time;
    for (std::size_t t = 0; t < 2; ++t) {
        // The sixth shot is the target's eleventh sprite; its hit flash plays 5 frames of 0.04 s.
        const double sixthLands = shots.origin + shots.gone[12 * t + 10];
        // A landing is itself read off a frame, so the margin is wider here: 2.5 / 60, about 0.042
        // s.
        EXPECT_NEAR(shown[t], sixthLands + 0.2, 2.5 / 60) << "target " << t;
    }
    EXPECT_LT(shown[0], shown[1]) << "the nearer target's effects first";
}

}  // namespace
