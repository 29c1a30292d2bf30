// The area bursts: which times follow the fight speed, where the effect stands
// for each side, the frame-counted hit moments, the ring blades' and the
// slumber's long runs, and the fist's scale by the screen's height.
#include "CastWorld.h"
#include "app/skills/SkillRegistry.h"
#include "app/skills/families/BurstSkill.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplaySound.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using casttest::Kind;

// Casts the area bursts by name or id and checks their timing and placing from two records kept by
// the fixture: the fight events, and the nodes seen on the layer and the field with their first
// position and lifetime. A test sets the speed and the line-up first, plays the skill to its end,
// then reads those records. Times that follow the fight speed are divided by it in the
// expectations; the others are written plain. The last two tests also question skills that are
// created but not played.
class BurstSkillsTest : public casttest::CastWorld {
protected:
    [[nodiscard]] std::shared_ptr<SkillModel> skill(const std::string& name)
    {
        return SkillRegistry::shared().create(name, field().layerNode());
    }
};

TEST_F(BurstSkillsTest, TheFistHitsByTheSpeedWhileTheBurstHitFlashKeepsItsPace)
{
    std::map<int, double> impactFlash, hitFlash;
    // The second pass plays the same skill at twice the speed, so the maps can be compared by
    // ratio after the loop.
    for (const int speed : {1, 2}) {
        gameSys().fightSpeed = speed;
        stand("l1", {"r1"});
        // The extra second after completion lets a flash that outlasts the skill be seen going;
        // without a removal its lifetime would come out negative.
        play(SkillRegistry::shared().create(1061, field().layerNode()), 1);
        ASSERT_TRUE(m_done);
        const double hit = first(Kind::Hit, m_targets[0]->heroId());
        EXPECT_NEAR(hit - first(Kind::Sound, display::SOUND_PATH_FROSTBURST), 0.8 / speed, 0.02) << speed;
        EXPECT_NEAR(first(Kind::Sound, display::SOUND_PATH_SHOUJI2), hit, 0.02);
        const auto layer = under(field().layer());
        ASSERT_FALSE(layer.empty());
        const engine::Node* fist = layer.front().node.lock().get();
        // The hit flash is found by its birth within 0.01 s of the hit. Its wait follows the speed
        // and its frames do not, so it lives 0.1 + 0.25 = 0.35 s at speed 1 and 0.05 + 0.25 = 0.30
        // s at speed 2. Taking off the wait leaves 0.25 s both times.
        for (const auto& seen : m_seen) {
            if (seen.parent == fist && fist)
                impactFlash[speed] = seen.life();
            else if (seen.parent == &field().layer() && seen.kind == "Sprite" && std::fabs(seen.born - hit) < 0.01)
                hitFlash[speed] = seen.life() - 0.1 / speed;   // it starts T(0.1) after the hit
        }
    }
    EXPECT_NEAR(hitFlash[1], 5 * 0.05, 0.02) << "five frames of the burst-hit flash";
    EXPECT_NEAR(hitFlash[2], hitFlash[1], 0.02) << "the burst-hit flash runs 0.05 s a frame at every speed";
    EXPECT_NEAR(impactFlash[2], impactFlash[1] / 2, 0.02) << "the fist's impact flash follows the speed";
}

TEST_F(BurstSkillsTest, ARightActorsEffectStandsAt155Unmirrored)
{
    for (const char* name : {"FrostBurstSkill", "FlameBirdSkill", "SnowSongSkill"}) {
        for (const char* slot : {"l1", "r2"}) {
            stand(slot, {slot[0] == 'l' ? "r3" : "l3"});
            play(skill(name));
            ASSERT_TRUE(m_done) << name;
            const auto built = under(field().layer());
            ASSERT_FALSE(built.empty()) << name;
            // The position is the one seen right after the cast, before a frame has run. The two x
            // values add up to 750, so they mirror each other about 375, and the effect stands on
            // the targets' side.
            EXPECT_EQ(built.front().at, (engine::Vec2{slot[0] == 'r' ? 155.0f : 595.0f, 344})) << name << " " << slot;
            EXPECT_GT(built.front().scaleX, 0) << name;
            EXPECT_FALSE(built.front().flipped) << name;
        }
    }
}

TEST_F(BurstSkillsTest, AFlameBirdOfTwelveFramesHitsAfterSevenAndClosesLater)
{
    stand("l1", {"r1", "r2"});
    play(skill("FlameBirdSkill"));
    ASSERT_TRUE(m_done);
    const double bird = first(Kind::Sound, display::SOUND_PATH_FLAMEBIRD);
    const double hit = first(Kind::Hit);
    // That is 0.56 s from the bird's sound to the first hit on either target.
    EXPECT_NEAR(hit - bird, 7 * 0.08, 0.02);
    EXPECT_EQ(times(Kind::Hit).size(), 2u);
    EXPECT_NEAR(first(Kind::PairShown, m_actor->heroId()) - hit, 0.3, 0.02) << "the closing T(0.3) after the hit";
}

TEST_F(BurstSkillsTest, TheRingBladesEndAfterTheLastHitRunAndTheLastWheel)
{
    stand("l1", {"r1", "r4"});
    play(skill("RingBladeSkill"));
    ASSERT_TRUE(m_done);
    const auto wheels = times(Kind::Sound, display::SOUND_PATH_RINGBLADE);
    ASSERT_EQ(wheels.size(), 4u);
    const double cast = wheels.front();
    // The four wheels start 0, 0.5, 1.0 and 1.5 s after the first.
    for (std::size_t i = 0; i < wheels.size(); ++i)
        EXPECT_NEAR(wheels[i] - cast, 0.5 * static_cast<double>(i), 0.02);
    // Sprites seen within 0.01 s of the start were built by the cast itself, so later additions to
    // the layer do not count.
    double lastWheel = 0;
    for (const auto& seen : under(field().layer()))
        if (seen.kind == "Sprite" && seen.born < m_start + 0.01)   // the wheels, their lights and the hit flashes
            lastWheel = std::max(lastWheel, seen.gone);
    const double closing = first(Kind::PairShown, m_actor->heroId());
    for (const auto& target : m_targets)
        EXPECT_LT(first(Kind::PairShown, target->heroId()), closing);
    EXPECT_GE(closing, lastWheel - 0.02);
    // This bound is 15 * 0.12 = 1.8 s. Together with the one on the last wheel it says that the
    // closing waits for whichever run is longer.
    EXPECT_GE(closing - cast, 0.12 + 14 * 0.12) << "14 beats after the first wheel";
    EXPECT_TRUE(times(Kind::Sound, display::SOUND_PATH_SHOUJI2).empty()) << "the hit runs are silent";
}

TEST_F(BurstSkillsTest, SlumberShakesFromOnePointSixAndHitsAtThreeUnderItsBackdrop)
{
    for (const int speed : {1, 3}) {
        gameSys().fightSpeed = speed;
        stand("r2", {"l1", "l3"});
        play(skill("SlumberSkill"));
        ASSERT_TRUE(m_done);
        // The main part begins 0.2 s into the cast at speed 1. Beats then start 1.8 s after the
        // cast and effects show at 3.2 s; at speed 3 both come in a third of that.
        const double main = m_start + 0.2 / speed;
        const auto beats = times(Kind::Beat);
        ASSERT_EQ(beats.size(), 16u) << "8 beats on each of two targets";
        EXPECT_NEAR(beats.front() - main, 1.6 / speed, 0.02) << speed;
        for (const auto& target : m_targets)
            EXPECT_NEAR(first(Kind::PairShown, target->heroId()) - main, 3.0 / speed, 0.02) << speed;
        EXPECT_EQ(times(Kind::Sound, display::SOUND_PATH_SHOUJI).size(), 16u);
        // The backdrop hangs on the field rather than the layer. The longest life among the nodes
        // there by the start of the main part is taken as its own: 3.8 s at speed 1, about 1.27 s
        // at speed 3.
        double backdrop = 0;
        for (const auto& seen : under(field().field()))
            if (seen.born <= main + 0.02)
                backdrop = std::max(backdrop, seen.life());
        EXPECT_NEAR(backdrop, (0.2 + 3.6) / speed, 0.03) << speed << ": built with the cast, faded from the main part";
    }
}

TEST_F(BurstSkillsTest, TheFistReachesTheTopOfTheScreenWhateverItsHeight)
{
    for (const float h : {1334.0f, 1624.0f}) {
        engine().runtime().setFrameSize({750, h});
        // With the layer's origin 68 below the middle, the top edge is h / 2 + 68 above it: 735
        // for a height of 1334, 880 for 1624. Size and position are set before the skill is
        // created, so the scale is worked out from them.
        field().layer().setPositionY(h / 2 - 68);
        auto fist = std::dynamic_pointer_cast<BurstSkill>(SkillRegistry::shared().create(1061, field().layerNode()));
        ASSERT_TRUE(fist);
        EXPECT_NEAR(fist->fistScale(), (h / 2 + 68) / (378 * (1 - 213.0 / 379)), 1e-3) << h;
        // The literal pins the formula itself: 735 / 165.56 is 4.439.
        if (h == 1334.0f) {
            EXPECT_NEAR(fist->fistScale(), 4.439, 1e-3);
        }
    }
}

TEST_F(BurstSkillsTest, TheColumnMembersNeedATargetAndTheOthersPlayWithout)
{
    for (const char* name : {"FrostBurstOnVerticalSkill", "DragonSkill", "DragonBlackSkill", "DragonGoldBeginSkill"})
        EXPECT_TRUE(skill(name)->needsTarget()) << name;
    for (const char* name : {"FrostBurstSkill", "FlameBirdSkill", "SnowSongSkill", "SlumberSkill", "RingBladeSkill"})
        EXPECT_FALSE(skill(name)->needsTarget()) << name;
    // A dragon falls down its first target's column.
    stand("l1", {"r4", "r1"});
    // The target listed first is r4, so the check tells the first target given from the lowest
    // slot.
    play(skill("DragonSkill"));
    ASSERT_TRUE(m_done);
    const auto built = under(field().layer());
    ASSERT_FALSE(built.empty());
    EXPECT_FLOAT_EQ(built.front().at.x, m_targets[0]->getPositionX());
}

}  // namespace
