// The travelling casts: the cast point and the stage by side and revolt, the
// actor's wait at the cast point until the backdrop has gone, the order of
// TravelCastSkill's bursts and shake at each speed, and where its first pair stands.
#include "CastWorld.h"
#include "app/skills/SkillRegistry.h"
#include "quillkit/display/DisplaySound.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using casttest::Kind;

// Adds the record of one trip to the cast world. Arrival and leaving are kept as absolute game
// times, so the tests subtract the start or the arrival themselves.
class TravelCastSkillsTest : public casttest::CastWorld {
protected:
    // Plays the skill, noting when the actor first stood at the point it travels to (the dash point,
    // its x at `y`, or the point given) and when it left.
    void travel(std::shared_ptr<SkillModel> skill, std::optional<float> y = std::nullopt,
                std::optional<engine::Vec2> at = std::nullopt)
    {
        // Worked out before play, while the actor is still on its slot. The dash point is computed
        // even when a point is given, as the argument of value_or is always evaluated.
        engine::Vec2 point = at.value_or(skill->doSpriteMoveAniPos(*m_actor, m_targets));
        if (y)
            point.y = *y;
        // Reset for each trip, because some tests travel several times in a loop; -1 means that it
        // has not happened.
        m_arrived = m_left = -1;
        bool done = false;
        m_start = now();
        m_events.clear();
        skill->play(m_actor, m_targets, engine::Call::create([&done] { done = true; }));
        // Looked up right after play, before any time passes: the stage is the layer's child 750
        // wide, and a negative horizontal scale means it is mirrored. With no such child the flag
        // stays false.
        m_stageMirrored = false;
        for (const auto& child : field().layer().getChildren())
            if (child->getContentSize().width == 750)
                m_stageMirrored = child->getScaleX() < 0;
        // Gives up this function's hold, so the skill has to be kept alive by its own actions,
        // unless the caller keeps a pointer as the dragon test does.
        skill.reset();
        // The condition doubles as a probe: each time the engine asks whether the skill is done,
        // the actor's position is noted too.
        m_done = engine().runUntil(
            [&] {
                // Exact equality, so passing close by does not count as standing there. Only the
                // first arrival and the first leaving after it are kept.
                const bool there = m_actor->getPosition() == point;
                if (there && m_arrived < 0)
                    m_arrived = now();
                if (!there && m_arrived >= 0 && m_left < 0)
                    m_left = now();
                return done;
            },
            12);
        m_point = point;
    }

    engine::Vec2 m_point;
    double m_arrived = -1, m_left = -1;
    bool m_stageMirrored = false;
};

// Seconds in one unit of the casts' timing at speed 1; a backdrop of 55 units lasts 2.64 s.
constexpr double kU = 0.048;

TEST_F(TravelCastSkillsTest, TheCastPointAndTheStageFollowTheSideAndTheRevolt)
{
    struct Case {
        const char* slot;
        bool revolt;
        std::vector<std::string> targets;
        bool mirrored;
    };
    // The revolted actor stands on the left and strikes its own side, so its stage is mirrored
    // like that of an actor on the right.
    const Case cases[]{{"l1", false, {"r1"}, false}, {"r2", false, {"l1"}, true}, {"l1", true, {"l3"}, true}};
    for (const Case& c : cases) {
        stand(c.slot, c.targets, c.revolt);
        const engine::Vec2 slot = m_actor->getPosition();
        const float faceScale = m_actor->getHeroSprite()->getScaleX();
        travel(SkillRegistry::shared().create(3420, field().layerNode()));
        ASSERT_TRUE(m_done) << c.slot;
        // The point lies 60 towards the middle from the slot, and a revolt reflects it across the
        // width of 750. With a slot at x 100, for example, it is 160 normally and 590 when
        // revolted.
        const float expectedX = c.revolt ? 750 - (slot.x + 60) : c.slot[0] == 'r' ? slot.x - 60 : slot.x + 60;
        EXPECT_FLOAT_EQ(m_point.x, expectedX) << c.slot << (c.revolt ? " revolted" : "");
        EXPECT_GE(m_arrived, 0) << c.slot << ": the actor reached its cast point";
        EXPECT_EQ(m_stageMirrored, c.mirrored) << c.slot;
        EXPECT_EQ(m_actor->getPosition(), slot) << c.slot << ": back on its slot";
        EXPECT_FLOAT_EQ(m_actor->getHeroSprite()->getScaleX(), faceScale) << c.slot << ": the revolt's mirror undone";
        EXPECT_NEAR(m_actor->getScale(), m_actor->restScale(), 1e-3) << c.slot << ": the 1.1 undone";
    }
}

TEST_F(TravelCastSkillsTest, TheActorWaitsAtTheCastPointUntilTheBackdropHasGone)
{
    struct Case {
        int id;
        double units;                             // the backdrop's in, hold and out
        std::optional<float> y;
        bool shorter;                             // the cast ends before the backdrop, with the stand-in art
    };
    for (const Case& c : {Case{3420, 55, {}, true}, Case{3090, 55, {}, true}, Case{3070, 55, {}, true},
                          Case{3270, 55, 344.0f, false}, Case{3290, 63, 344.0f, false}}) {
        stand("l1", {"r1", "r2"});
        travel(SkillRegistry::shared().create(c.id, field().layerNode()), c.y);
        ASSERT_TRUE(m_done) << c.id;
        ASSERT_GE(m_arrived, 0) << c.id << ": stood at its cast point";
        // It fades for 0.1 before it moves off.
        const double stood = m_left - 0.1 - (m_start + 0.2);
        // Holds for all five ids. The stay is counted from 0.2 s after the start and not from the
        // noted arrival, and the fade before leaving is taken off.
        EXPECT_GE(stood, c.units * kU - 0.03) << c.id << ": not before the backdrop has gone";
        // Where the backdrop outlasts the cast, it alone decides when the actor leaves, so the
        // stay is also bounded from above. In the other two cases the cast may hold the actor
        // longer.
        if (c.shorter) {
            EXPECT_NEAR(stood, c.units * kU, 0.03) << c.id << ": as soon as it has gone";
        }
    }
}

TEST_F(TravelCastSkillsTest, TravelCastPlaysItsPairsAndShakeInOrderAtEachSpeed)
{
    for (const int speed : {1, 3}) {
        gameSys().fightSpeed = speed;
        stand("l1", {"r3", "r1"});
        travel(SkillRegistry::shared().create(3420, field().layerNode()));
        ASSERT_TRUE(m_done);
        // Durations are divided by the speed: the first beat, due 0.672 s after the arrival at
        // speed 1, is due after 0.224 s at speed 3.
        const double s = speed;
        const double arrival = m_arrived + 0.2 / s;   // standing at the point, it fades in over T(0.2)
        const auto beats = times(Kind::Beat);
        ASSERT_EQ(beats.size(), 6u) << "three beats on two targets";
        // 0.672 s is 14 units. The last beat starts at 19 units, 0.912 s, and with its own 0.12 s
        // the group ends at 1.032 s.
        EXPECT_NEAR(beats.front() - arrival, 0.672 / s, 0.03) << speed;
        EXPECT_NEAR(beats.back() + 0.12 / s - arrival, 1.032 / s, 0.03) << speed;
        for (const auto& target : m_targets)
            EXPECT_GE(first(Kind::PairShown, target->heroId()), beats.back() + 0.12 / s - 0.02) << "after the group";
        // The closing's pause stays 0.2 s; the rest of the way back follows the speed.
        EXPECT_GT(first(Kind::SkillDone) - first(Kind::PairShown, m_actor->heroId()), 0.2);
    }
}

TEST_F(TravelCastSkillsTest, TheFirstPairStandsBeyondTheFirstTargetOfTheList)
{
    // The same two targets in both orders, so a pair placed by slot and not by the order of the
    // list would fail one of the rounds.
    for (const auto& order : {std::vector<std::string>{"r3", "r1"}, std::vector<std::string>{"r1", "r3"}}) {
        stand("l1", order);
        engine::Node* stage = start(3420);
        ASSERT_TRUE(stage);
        const auto& first = m_targets[0];
        int near = 0;
        // Each comparison adds 0 or 1. A child counts when it is anchored at its right edge and
        // stands 300 to the right of the first target and 50 above it.
        for (const auto& child : stage->getChildren())
            near += child->getAnchorPoint() == engine::Vec2{1, 0.5f} &&
                    child->getPosition() == engine::Vec2{first->getPositionX() + 300, first->getPositionY() + 50};
        EXPECT_EQ(near, 2) << order[0];
        // Gives the cast time to run out before the next round stands its combatants.
        engine().advance(8);
    }
}

TEST_F(TravelCastSkillsTest, QuartzShakesEveryTargetSixTimesWithOneSoundEach)
{
    stand("r2", {"l1", "l3", "l5"});
    travel(SkillRegistry::shared().create(3270, field().layerNode()), 344);
    ASSERT_TRUE(m_done);
    ASSERT_GE(m_arrived, 0) << "cast from the centre line";
    for (const auto& target : m_targets)
        EXPECT_EQ(times(Kind::Beat, target->heroId()).size(), 6u) << target->heroId();
    // Three targets with six beats each make 18 sounds.
    EXPECT_EQ(times(Kind::Sound, display::MUSIC_TOURMALINE).size(), 18u);
    const auto beats = times(Kind::Beat);
    // 13.5 units are 0.648 s, which puts the first slash at 9 units.
    EXPECT_NEAR(beats.front() - (m_arrived + 0.2), 13.5 * kU, 0.03) << "the first burst 4.5u after the first slash";
}

TEST_F(TravelCastSkillsTest, SunstoneCastsFromItsFixedPointAndHitsAtSixUnits)
{
    for (const char* slot : {"l1", "r2"}) {
        stand(slot, {slot[0] == 'l' ? "r1" : "l1", slot[0] == 'l' ? "r3" : "l3"});
        // The two points mirror each other: 600 is 750 less 150. The point is handed to travel
        // because it depends on the side alone and not on the slot.
        const engine::Vec2 point{slot[0] == 'r' ? 600.0f : 150.0f, 244};
        travel(SkillRegistry::shared().create(3060, field().layerNode()), std::nullopt, point);
        ASSERT_TRUE(m_done) << slot;
        ASSERT_GE(m_arrived, 0) << slot << ": cast from " << point.x;
        const double arrival = m_arrived + 0.2;
        // 0.288 s for the six units, then 0.1 and 0.12, so the pair is due 0.508 s after the
        // arrival.
        for (const auto& target : m_targets)
            EXPECT_NEAR(first(Kind::PairShown, target->heroId()) - arrival, 6 * kU + 0.1 + 0.12, 0.03) << slot;
        EXPECT_GE(m_left - 0.1 - arrival, 60 * kU - 0.03) << slot << ": the backdrop's 10/40/10 from the arrival";
        EXPECT_EQ(times(Kind::Beat).size(), 0u) << "no target shake";
    }
}

TEST_F(TravelCastSkillsTest, TheDragonCastHitsOnlyWhenEveryEffectHasEnded)
{
    stand("l1", {"r1", "r2"});
    // Created by name, as the id table does not select this class.
    auto skill = SkillRegistry::shared().create(std::string("TravelCastDragonSkill"), field().layerNode());
    ASSERT_TRUE(skill);
    travel(skill, 294);
    ASSERT_TRUE(m_done);
    ASSERT_GE(m_arrived, 0);
    const double arrival = m_arrived + 0.2;
    // The dragon crosses from 8u for 20u; the backdrop lasts 28u.
    for (const auto& target : m_targets)
        EXPECT_GE(first(Kind::PairShown, target->heroId()) - arrival, 28 * kU - 0.02) << target->heroId();
    EXPECT_EQ(times(Kind::Beat).size(), 6u);
}

}  // namespace
