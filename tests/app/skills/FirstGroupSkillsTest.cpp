// The first group's standing ultimates on the cast frame: the claws' beats and
// the vortex's hits, the pillar's drop by the screen's height and the ground
// picture's side, the black holes that no mirror moves, the sixteen palms, the
// ruby's sweeps by side, the zircon's stage and nudges, and the obsidian's strikes.
#include "CastWorld.h"
#include "app/skills/SkillRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "quillkit/display/DisplaySound.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using casttest::Kind;

class FirstGroupSkillsTest : public casttest::CastWorld {};

// One unit u in seconds at speed 1, used for the palms' timing: 10u is 0.48 s.
constexpr double kU = 0.048;

TEST_F(FirstGroupSkillsTest, EachJetClawBeatsBothTargetsAndTheHitsWaitForTheFourthAndTheHold)
{
    stand("l1", {"r1", "r2"});
    play(SkillRegistry::shared().create(3470, field().layerNode()));
    ASSERT_TRUE(m_done);
    const auto claws = times(Kind::Sound, display::MUSIC_EMERALD2);
    ASSERT_EQ(claws.size(), 8u) << "four claws, two targets";
    std::map<long, int> perClaw;
    // Times are rounded to whole milliseconds so that sounds of one claw fall on the same key.
    // Eight sounds on four keys then show that each claw strikes both targets at once.
    for (const double t : claws)
        ++perClaw[std::lround(t * 1000)];
    ASSERT_EQ(perClaw.size(), 4u);
    for (const auto& [at, count] : perClaw)
        EXPECT_EQ(count, 2) << at << " ms";
    const double vortex = first(Kind::Sound, display::MUSIC_JET);
    // The hold ends 23 frames of 0.068 s, or 1.564 s, after the vortex sounds.
    const double hold = vortex + (3 + 20) * 0.068;
    for (const auto& target : m_targets) {
        // The hit has to satisfy both lower bounds, so whichever of the fourth claw and the hold
        // ends later decides; 0.02 s allows for the frame step.
        const double hit = first(Kind::PairShown, target->heroId());
        EXPECT_GE(hit, claws.back() + 0.12 - 0.02) << "after the fourth claw's beat";
        EXPECT_GE(hit, hold - 0.02) << "after the vortex's hold";
    }
}

TEST_F(FirstGroupSkillsTest, ThePeridotPillarEndsBelowTheFirstTargetWhateverTheHeight)
{
    for (const float h : {1334.0f, 1624.0f}) {
        for (const char* slot : {"l1", "r2"}) {
            // The height is set before the skill is built, since the pillar's starting place is
            // worked out from it: 1334 gives 1034 and 1624 gives 1324.
            engine().runtime().setFrameSize({750, h});
            stand(slot, {slot[0] == 'l' ? "r3" : "l3", slot[0] == 'l' ? "r1" : "l1"});
            const float ty = m_targets[0]->getPositionY();
            auto skill = SkillRegistry::shared().create(3020, field().layerNode());
            skill->play(m_actor, m_targets, nullptr);
            skill.reset();
            std::shared_ptr<engine::Node> pillar, ground;
            // The pillar sits one level down, inside a stage on the layer, and is told from its
            // neighbours by z 100 together with having exactly one child. Both nodes are looked up
            // before the clock moves and held, so they stay readable after they leave.
            for (const auto& stage : field().layer().getChildren())
                for (const auto& child : stage->getChildren())
                    if (child->getLocalZOrder() == 100 && child->getChildrenCount() == 1)
                        pillar = child;
            for (const auto& child : field().field().getChildren())
                if (child->getLocalZOrder() == 99)
                    ground = child;
            ASSERT_TRUE(pillar && ground) << slot;
            EXPECT_FLOAT_EQ(pillar->getPositionY(), h - 300) << "hanging from the start";
            EXPECT_TRUE(pillar->isVisible());
            // The two places mirror each other across the 750 px width: 160 + 590 = 750.
            EXPECT_FLOAT_EQ(ground->getPositionX(), slot[0] == 'r' ? 160 : 590) << slot;
            float lowest = pillar->getPositionY();
            engine().runUntil(
                [&] {
                    // The height is followed while the pillar is still attached, and the lowest
                    // value is kept.
                    if (pillar->getParent())
                        lowest = std::min(lowest, pillar->getPositionY());
                    return !pillar->getParent();
                },
                8);
            // The drop ends 300 px below the first target at either height. With r3 first, at y
            // 329, the pillar must get down to 29.
            EXPECT_NEAR(lowest, ty - 300, 0.5) << "at H " << h << ", " << slot;
            // Lets the rest of the play run out before the next slot is set up on the same field.
            engine().advance(6);
        }
    }
}

TEST_F(FirstGroupSkillsTest, SpinelsBlackHolesStandOnTheFieldUnmirroredEachWithItsSound)
{
    // The actor stands on the right, where a skill that mirrored its points would show it.
    stand("r2", {"l1", "l3"});
    play(SkillRegistry::shared().create(3410, field().layerNode()));
    ASSERT_TRUE(m_done);
    std::vector<engine::Vec2> holes;
    for (const auto& seen : under(field().field()))
        holes.push_back(seen.at);
    const std::vector<engine::Vec2> listed{{375, 344}, {475, 544}, {575, 144}, {175, 544}, {275, 44}};
    // The field also carried other nodes, so the test asks that each listed point is present and
    // not that the lists are equal. Mirrored across the 750 px width, (475, 544) would land on
    // (275, 544), which is not a listed point.
    for (const auto& point : listed)
        EXPECT_NE(std::find(holes.begin(), holes.end(), point), holes.end()) << point.x << "," << point.y;
    EXPECT_EQ(times(Kind::Sound, display::MUSIC_SPINEL).size(), 5u);
    EXPECT_EQ(times(Kind::Beat).size(), 4u) << "two beats on two targets";
    // The first beat and the first target's hit are timed separately, and must fall within about a
    // frame of each other.
    const double hits = first(Kind::PairShown, m_targets[0]->heroId());
    EXPECT_NEAR(first(Kind::Beat), hits, 0.02) << "the shake and the hits together at 10u";
}

TEST_F(FirstGroupSkillsTest, TopazsSixteenPalmsShakeTheSceneLightlyAndEachTargetBeatsBeforeItsHit)
{
    stand("l1", {"r1", "r4"});
    play(SkillRegistry::shared().create(1050, field().layerNode()));
    ASSERT_TRUE(m_done);
    const auto shakes = texts(Kind::SceneShake);
    ASSERT_EQ(shakes.size(), 16u);
    // Each recorded shake must carry the same small offsets, so a single stronger one fails the
    // test.
    EXPECT_TRUE(std::all_of(shakes.begin(), shakes.end(), [](const std::string& s) { return s == "5,-5"; }));
    for (const auto& target : m_targets) {
        // Beats are picked out by the target's own id, so one target's beat cannot stand in for
        // the other's.
        const auto beat = times(Kind::Beat, target->heroId());
        ASSERT_EQ(beat.size(), 1u);
        EXPECT_NEAR(first(Kind::PairShown, target->heroId()) - beat.front(), 0.12, 0.02) << "the hit after its beat";
    }
    // The main part starts 0.2 s after the play, so the first beat is due at 0.2 + 0.48 = 0.68 s.
    EXPECT_NEAR(first(Kind::Beat) - (m_start + 0.2), 10 * kU, 0.02) << "at 10u into the main part";
}

TEST_F(FirstGroupSkillsTest, RubysSweepsStartAtTheActorsEdgeAndTheHitsComeAfterAll)
{
    for (const char* slot : {"l1", "r2"}) {
        stand(slot, {slot[0] == 'l' ? "r1" : "l1"});
        play(SkillRegistry::shared().create(3030, field().layerNode()));
        ASSERT_TRUE(m_done) << slot;
        const bool right = slot[0] == 'r';
        std::vector<Seen> sweeps, impacts;
        // Sprites present from the start are sorted by width: 2.5 is a sweep, 2 an impact. Those 2
        // wide that stand on the target itself are left out, or the count of eight would be off. A
        // right actor's sweeps are turned by the flip flag and keep a positive scale, so one
        // comparison serves both sides.
        for (const Seen& s : under(field().layer()))
            if (s.kind == "Sprite" && s.born < m_start + 0.01 && s.scaleX == 2.5f)
                sweeps.push_back(s);
            else if (s.kind == "Sprite" && s.born < m_start + 0.01 && s.scaleX == 2 && s.at != m_targets[0]->getPosition())
                impacts.push_back(s);
        ASSERT_EQ(sweeps.size(), 4u) << slot;
        for (const Seen& s : sweeps) {
            EXPECT_FLOAT_EQ(s.at.x, right ? 750 : 0) << slot;
            EXPECT_EQ(s.flipped, right) << slot;
        }
        ASSERT_EQ(impacts.size(), 8u) << slot;
        // The first impact is at x 600 for a left actor and at 750 - 600 = 150 for a right one.
        EXPECT_FLOAT_EQ(impacts.front().at.x, right ? 150 : 600) << slot;
        EXPECT_EQ(times(Kind::Sound, display::MUSIC_RUBY).size(), 12u) << "three plays of four sweeps";
        double last = 0;
        // The sweeps may leave at different times, so the beat is measured against the last to go.
        for (const Seen& s : sweeps)
            last = std::max(last, s.gone);
        EXPECT_GE(first(Kind::Beat), last - 0.02) << slot << ": the beat after the sweeps";
        // The beat and the target's flash (6 frames of u) together, then the hit.
        EXPECT_NEAR(first(Kind::PairShown, m_targets[0]->heroId()) - first(Kind::Beat), 6 * 0.05, 0.03) << slot;
    }
}

TEST_F(FirstGroupSkillsTest, EveryZirconBoomNudgesEveryTargetAndOnlyTheTwelfthHits)
{
    for (const char* slot : {"l1", "r2"}) {
        stand(slot, {slot[0] == 'l' ? "r1" : "l1", slot[0] == 'l' ? "r3" : "l3"});
        auto skill = SkillRegistry::shared().create(3400, field().layerNode());
        skill->play(m_actor, m_targets, nullptr);
        skill.reset();
        // Held by shared ownership, since the loop below asks for its parent after it has been
        // taken off the field.
        std::shared_ptr<engine::Node> holder;
        for (const auto& child : field().field().getChildren())
            if (child->getLocalZOrder() == 198)
                holder = child;
        ASSERT_TRUE(holder && holder->getChildrenCount() >= 1) << slot;
        engine::Node* stage = nullptr;
        // The stage is known by its 750 px content width. The plain pointer is used just for the
        // scale check, before any step could remove the stage.
        for (const auto& child : holder->getChildren())
            if (child->getContentSize().width == 750)
                stage = child.get();
        ASSERT_TRUE(stage);
        EXPECT_EQ(stage->getScaleX() < 0, slot[0] == 'l') << slot << ": laid out for a caster on the right";
        // Each target's distance from its slot, frame by frame.
        std::vector<std::pair<double, std::vector<float>>> away;
        engine().runUntil(
            [&] {
                std::vector<float> off;
                // Distance without direction, so the same check serves targets pushed to the left
                // and to the right.
                for (const auto& target : m_targets)
                    off.push_back(std::fabs(target->getPositionX() - target->restPosition().x));
                away.emplace_back(now(), off);
                return holder->getParent() == nullptr;
            },
            12);
        const auto sounds = times(Kind::Sound, display::SOUND_PATH_SHOUJI2);
        ASSERT_EQ(sounds.size(), 12u) << slot;
        // Within a boom's nudge (0.1, u/2 out, 0.18 held) every target stands 20 px away, and ends on its slot.
        for (const double boom : sounds) {
            // The window runs from 0.1 s to 0.304 s after the boom: for a boom at 1.0 s, the
            // frames from 1.1 to 1.304. The maximum is taken because the first 0.024 s of it are
            // still the way out, where the target has not reached 20 px.
            std::vector<float> farthest(m_targets.size(), 0);
            for (const auto& [t, off] : away)
                if (t >= boom + 0.1 && t <= boom + 0.1 + 0.024 + 0.18)
                    for (std::size_t i = 0; i < off.size(); ++i)
                        farthest[i] = std::max(farthest[i], off[i]);
            for (std::size_t i = 0; i < m_targets.size(); ++i)
                EXPECT_NEAR(farthest[i], 20, 0.5) << slot << ": target " << i << " nudged by the boom at " << boom;
        }
        // Exact equality: after twelve nudges no rounding may be left over, or targets would creep
        // away from their slots.
        for (const auto& target : m_targets)
            EXPECT_EQ(target->getPosition(), target->restPosition()) << slot;
        for (const auto& target : m_targets)
            EXPECT_GT(first(Kind::PairShown, target->heroId()), sounds.back()) << slot << ": after the twelfth boom";
        // Clears the field of what is still playing before the other side is set up.
        engine().advance(2);
    }
}

TEST_F(FirstGroupSkillsTest, EachObsidianTargetIsHitAfterItsOwnStrike)
{
    stand("r2", {"l1", "l3"});
    play(SkillRegistry::shared().create(3110, field().layerNode()));
    ASSERT_TRUE(m_done);
    EXPECT_EQ(times(Kind::Sound, display::MUSIC_OBSIDIAN).size(), 6u) << "three beats on two targets";
    // The main part starts 0.2 s in and the strike 6 * 0.068 = 0.408 s later, so no target may be
    // hit before 0.608 s.
    const double main = m_start + 0.2;
    for (const auto& target : m_targets)
        EXPECT_GT(first(Kind::PairShown, target->heroId()), main + 6 * 0.068) << "after the strike's 6u delay";
    // The targets' cards, the actor's card and the marker are left.
    EXPECT_EQ(field().field().getChildrenCount(), m_targets.size() + 2);
}

TEST_F(FirstGroupSkillsTest, OpalsEleventhBoomIsItsOnlyOneOnTheSixthPointAndTheFieldRunsAtFightSpeed)
{
    // Kept outside the loop, because the counts of both speeds are compared at the end.
    std::map<int, std::size_t> particlesAtShow;
    for (const int speed : {1, 3}) {
        gameSys().fightSpeed = speed;
        stand("l1", {"r1", "r2"});
        engine::Node* stage = start(3450);
        ASSERT_TRUE(stage);
        std::vector<engine::Vec2> booms;
        std::shared_ptr<engine::Node> particles;
        for (const auto& child : stage->getChildren()) {
            // Booms are gathered in child order, so index 10 is the eleventh one built.
            if (child->getLocalZOrder() == 300)
                booms.push_back(child->getPosition());
            if (std::string(child->className()) == "FightParticles")
                particles = child;
        }
        ASSERT_EQ(booms.size(), 15u);
        EXPECT_EQ(std::count(booms.begin(), booms.end(), engine::Vec2{605, 344}), 1) << "P6";
        EXPECT_EQ(booms[10], (engine::Vec2{605, 344})) << "the eleventh";
        ASSERT_TRUE(particles);
        EXPECT_FALSE(particles->isVisible());
        EXPECT_FLOAT_EQ(particles->getRotation(), -40);
        engine().runUntil([&] { return particles->isVisible(); }, 8);
        // The count is read at the first step in which the field is visible. A field without a
        // child counts as zero, which the check after the loop rejects.
        particlesAtShow[speed] = particles->getChildren().empty()
                                     ? 0
                                     : static_cast<engine::ParticleSystem&>(*particles->getChildren()[0]).getParticleCount();
        engine().runUntil([&] { return !particles->getParent(); }, 8);
        engine().advance(6);
        EXPECT_EQ(field().layer().getChildrenCount(), 0u);
    }
    // Needed before the comparison: two empty fields would agree with each other and pass it.
    EXPECT_GT(particlesAtShow[1], 0u);
    // Stepped by the clock alone, the field would hold a third of them at speed 3.
    EXPECT_NEAR(static_cast<double>(particlesAtShow[3]), static_cast<double>(particlesAtShow[1]),
                0.1 * static_cast<double>(particlesAtShow[1]) + 1)
        << "as many particles when the field shows, at every speed";
}

}  // namespace
