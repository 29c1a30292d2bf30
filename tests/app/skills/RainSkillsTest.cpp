// The rains: where the nine land for each side and a revolted actor, the launch
// times by speed, the hit runs' beats and start, and what the ice rain leaves
// behind the field.
#include "CastWorld.h"
#include "app/skills/SkillRegistry.h"
#include "quillkit/display/DisplaySound.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using casttest::Kind;

// Both helpers sort the recorded nodes of the layer by their moved time, which is below zero for a
// node that was never seen to move. They compare births with m_start, so a test calls them only
// after play has run the cast.
class RainSkillsTest : public casttest::CastWorld {
protected:
    // The rain's projectiles: the layer's nodes built with the cast that later move, in launch order.
    [[nodiscard]] std::vector<Seen> projectiles()
    {
        // The 0.01 s of slack takes in what is built together with the cast and keeps out nodes
        // added later. The list keeps the order of under(), so a test that needs launch times
        // sorts it by moved.
        std::vector<Seen> out;
        for (const Seen& s : under(field().layer()))
            if (s.moved >= 0 && s.born <= m_start + 0.01)
                out.push_back(s);
        return out;
    }
    // The columns of the layer's nodes built with the cast that never move: the impact bursts' among them.
    [[nodiscard]] std::set<int> impactColumns()
    {
        // Each x is rounded to a whole pixel and kept once, so several bursts in one column count
        // as one entry.
        std::set<int> xs;
        for (const Seen& s : under(field().layer()))
            if (s.moved < 0 && s.born <= m_start + 0.01)
                xs.insert(static_cast<int>(std::lround(s.at.x)));
        return xs;
    }
};

TEST_F(RainSkillsTest, ARightActorRainsFromTheRightEdgeOntoTheLeftHalf)
{
    struct Case {
        const char* slot;
        bool revolt;
        std::set<int> columns;
        float rotation;
        const char* shake;
    };
    // The two sets of columns mirror each other across the 750 px width: 750 - 445 = 305, 750 -
    // 595 = 155 and 750 - 675 = 75. The revolted l1 expects exactly what r2 does.
    const Case cases[]{{"l1", false, {445, 595, 675}, 40, "10,-10"},
                       {"r2", false, {75, 155, 305}, -40, "-10,-10"},
                       {"l1", true, {75, 155, 305}, -40, "-10,-10"}};
    for (const Case& c : cases) {
        // An l1 that has not revolted aims at r1. The other two cases aim at l2, which for the
        // revolted l1 is a hero of its own side.
        stand(c.slot, {c.slot[0] == 'l' && !c.revolt ? "r1" : "l2"}, c.revolt);
        play(SkillRegistry::shared().create(2150, field().layerNode()));
        ASSERT_TRUE(m_done) << c.slot;
        const auto shots = projectiles();
        ASSERT_EQ(shots.size(), 9u) << c.slot;
        for (const Seen& shot : shots) {
            // The sign of the rotation stands for the direction in these checks: 40 starts at x 0
            // unflipped, -40 starts at x 750 flipped.
            EXPECT_FLOAT_EQ(shot.at.x, c.rotation > 0 ? 0 : 750) << c.slot << ": from the edge on the actor's side";
            EXPECT_FLOAT_EQ(shot.rotation, c.rotation) << c.slot;
            EXPECT_EQ(shot.flipped, c.rotation < 0) << c.slot;
        }
        std::set<int> columns = impactColumns();
        // Only the presence of the three columns is checked, since the set also holds any other
        // still node built with the cast.
        for (const int x : c.columns)
            EXPECT_TRUE(columns.count(x)) << c.slot << ": an impact at x " << x;
        const auto shakes = texts(Kind::SceneShake);
        ASSERT_EQ(shakes.size(), 9u) << "one strong shake per impact";
        EXPECT_EQ(shakes.front(), c.shake) << c.slot;
        EXPECT_EQ(scene().getPosition(), (engine::Vec2{0, 0}));
    }
}

TEST_F(RainSkillsTest, LaunchesFollowTheSpeedAndTheHitRunsStartAtPointThreeWhateverHasLanded)
{
    for (const int speed : {1, 3}) {
        gameSys().fightSpeed = speed;
        stand("l1", {"r1"});
        play(SkillRegistry::shared().create(3460, field().layerNode()));
        ASSERT_TRUE(m_done);
        auto shots = projectiles();
        ASSERT_EQ(shots.size(), 9u);
        // The spread below is the last launch minus the first, so the shots must be ordered by
        // when they began to move.
        std::sort(shots.begin(), shots.end(), [](const Seen& a, const Seen& b) { return a.moved < b.moved; });
        const double rain = shots.front().moved - 1.0 / 60;   // moving shows one frame in
        // The launches spread over 1.6 s at speed 1 and about 0.533 s at speed 3. The hit runs
        // below scale alike, from 0.3 s to 0.1 s after the rain starts.
        EXPECT_NEAR(shots.back().moved - shots.front().moved, 1.6 / speed, 0.02) << speed;
        const double landed = first(Kind::Sound, display::SOUND_PATH_HXCZ);
        const double hits = first(Kind::Sound, display::SOUND_PATH_SHOUJI);
        EXPECT_NEAR(hits - rain, 0.3 / speed, 0.02) << speed;
        EXPECT_GT(landed, hits) << "the first projectile lands after the hit runs start";
    }
}

TEST_F(RainSkillsTest, EachRainBeatsItsCountOnEveryTarget)
{
    struct Case {
        int id;
        std::size_t beats;
    };
    for (const Case c : {Case{2150, 9}, Case{3460, 12}, Case{3210, 12}, Case{4030, 0}}) {
        stand("l1", {"r1", "r2"});
        play(SkillRegistry::shared().create(c.id, field().layerNode()), 0.5);
        ASSERT_TRUE(m_done) << c.id;
        // Two targets double the count: 18 sounds for 2150, 24 for 3460 and 3210, none for 4030.
        EXPECT_EQ(times(Kind::Sound, display::SOUND_PATH_SHOUJI).size(), 2 * c.beats) << c.id;
        for (const auto& target : m_targets)
            EXPECT_EQ(times(Kind::PairShown, target->heroId()).size(), 1u) << c.id;
    }
    // The pearl's twelve beats are silent: they take the target's effects 15 units, 0.3 and 12 flashes in.
    const double main = m_start + 0.2;
    // This reads the cast left by the loop, so 4030 has to stay the last case. The sum is 0.72 +
    // 0.3 + 2.1 = 3.12 s after the main part begins.
    EXPECT_NEAR(first(Kind::PairShown, m_targets[0]->heroId()) - main, 15 * 0.048 + 0.3 + 12 * 0.175, 0.03);
    EXPECT_EQ(times(Kind::Sound, display::MUSIC_PEARL).size(), 1u);
}

TEST_F(RainSkillsTest, TheIceRainSplashesBehindTheFieldUnderItsBackdropAndLeavesNothing)
{
    stand("r2", {"l1"});
    play(SkillRegistry::shared().create(3380, field().layerNode()));
    ASSERT_TRUE(m_done);
    const auto behind = under(field().field());
    ASSERT_EQ(behind.size(), 10u) << "nine splashes and the backdrop";
    int splashes = 0;
    for (const Seen& s : behind) {
        EXPECT_GE(s.gone, 0) << "removed";
        // Adds one for each node born more than 0.01 s into the cast, so the total is the number
        // of latecomers and has to be zero.
        splashes += s.born > m_start + 0.01;
    }
    EXPECT_EQ(splashes, 0) << "all built with the cast";
    // With one target the field keeps three children: the actor's card, the target's card and the
    // marker.
    EXPECT_EQ(field().field().getChildrenCount(), m_targets.size() + 2) << "the cards and the marker";
    EXPECT_TRUE(texts(Kind::SceneShake).empty());
    EXPECT_EQ(times(Kind::Sound, display::SOUND_PATH_BINGCI).size(), 9u);
}

}  // namespace
