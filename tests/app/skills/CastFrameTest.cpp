// The cast frame of the screen-wide ultimates: the mirrored stage and the scene
// shake's side, the target shake's side and sounds, and JasperSkill's order of
// play and its times at each fight speed.
#include "CastWorld.h"
#include "app/battle/Time.h"
#include "app/skills/CastFrame.h"
#include "app/skills/SkillRegistry.h"
#include "quillkit/display/DisplaySound.h"

#include <cmath>
#include <map>

namespace {

using casttest::Kind;

class CastFrameTest : public casttest::CastWorld {};

constexpr double kU = 0.048, kBackdropUnit = 0.068;

TEST_F(CastFrameTest, AMirroredStageShowsPointsAcrossTheMiddleAndTheShakeGoesTowardTheTargets)
{
    struct Case {
        const char* slot;
        bool revolt;
        bool mirrored;
        const char* shake;
    };
    const Case cases[]{{"l1", false, false, "10,-10"}, {"r2", false, true, "-10,-10"}, {"l1", true, true, "-10,-10"}};
    for (const Case& c : cases) {
        stand(c.slot, {c.slot[0] == 'l' ? "r1" : "l1"}, c.revolt);
        const engine::Node* stage = start(3440);
        ASSERT_TRUE(stage) << c.slot;
        const engine::Vec2 shown = field().layer().convertToNodeSpace(stage->convertToWorldSpace({620, 344}));
        EXPECT_NEAR(shown.x, c.mirrored ? 130 : 620, 0.01) << c.slot << (c.revolt ? " revolted" : "");
        EXPECT_NEAR(shown.y, 375, 0.01) << c.slot;
        engine().runUntil([&] { return !texts(Kind::SceneShake).empty(); }, 5);
        ASSERT_EQ(texts(Kind::SceneShake), std::vector<std::string>{c.shake}) << c.slot;
        engine().advance(8);
    }
    // The light shake jolts half as far, and ends with the scene back in place.
    for (const bool right : {false, true}) {
        m_events.clear();
        m_actor->runAction(CastFrame::sceneShake(right, CastFrame::kLight));
        engine::Vec2 far{0, 0};
        engine().runUntil(
            [&] {
                const engine::Vec2 at = scene().getPosition();
                if (std::fabs(at.x) > std::fabs(far.x))
                    far = at;
                return false;
            },
            0.2);
        EXPECT_NEAR(far.x, right ? -5 : 5, 1) << "the frame nearest the turn";
        EXPECT_NEAR(far.y, -5, 1);
        EXPECT_EQ(scene().getPosition(), (engine::Vec2{0, 0}));
    }
}

TEST_F(CastFrameTest, ATargetShakesAwayFromTheMiddleByItsOwnXAndSoundsOncePerBeat)
{
    // l1 and r1 stand on their sides; a target placed across the middle moves by where it is, not its team.
    stand("l1", {"r1", "l2", "r3"});
    m_targets[1]->setPosition({500, m_targets[1]->getPositionY()});
    std::vector<float> before;
    for (const auto& target : m_targets)
        before.push_back(target->getPositionX());
    m_actor->runAction(CastFrame::targetShake(m_targets, Time(0.06f), 2, display::SOUND_PATH_SHOUJI));
    engine().advance(0.05);
    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        const float moved = m_targets[i]->getPositionX() - before[i];
        EXPECT_EQ(moved > 0, before[i] > 375) << "target " << i << " from x " << before[i];
        EXPECT_GT(std::fabs(moved), 5) << i;
    }
    engine().advance(1);
    const auto sounds = times(Kind::Sound, display::SOUND_PATH_SHOUJI);
    ASSERT_EQ(sounds.size(), 6u) << "three targets, two beats";
    std::map<long, int> perBeat;
    for (const double t : sounds)
        ++perBeat[std::lround(t * 1000)];
    ASSERT_EQ(perBeat.size(), 2u);
    for (const auto& [at, count] : perBeat)
        EXPECT_EQ(count, 3) << "at " << at << " ms";
    EXPECT_EQ(times(Kind::Beat).size(), 6u);
    for (std::size_t i = 0; i < m_targets.size(); ++i)
        EXPECT_FLOAT_EQ(m_targets[i]->getPositionX(), before[i]);
}

TEST_F(CastFrameTest, JasperHitsAtTheMainPartShakesAtSixUnitsAndClosesAfterTheBackdrop)
{
    for (const int speed : {1, 2}) {
        gameSys().fightSpeed = speed;
        stand("l1", {"r1", "r2"});
        play(SkillRegistry::shared().create(3440, field().layerNode()));
        ASSERT_TRUE(m_done) << "speed " << speed;
        const double s = speed;
        const double main = first(Kind::Sound, display::MUSIC_PERIDOT) - 2 * kU / s;
        EXPECT_GT(main, m_start + 0.2 / s) << "the opening runs before the main part";
        for (const auto& target : m_targets)
            EXPECT_NEAR(first(Kind::PairShown, target->heroId()), main, 0.02) << "speed " << speed;
        const auto beats = times(Kind::Beat);
        ASSERT_EQ(beats.size(), 4u) << "two targets, two beats";
        EXPECT_NEAR(beats.front(), main + 6 * kU / s, 0.02) << "speed " << speed;
        EXPECT_NEAR(beats.back(), main + 6 * kU / s + 0.12 / s, 0.02) << "speed " << speed;
        EXPECT_NEAR(first(Kind::SceneShake), main + 2 * kU / s, 0.02);
        const double closing = first(Kind::PairShown, m_actor->heroId());
        EXPECT_GE(closing, main + 25 * kBackdropUnit / s - 0.02) << "speed " << speed;
        // The actor's number shows for T(0.4); the pause after it stays 0.2 s at every speed, and
        // the scale back follows the speed.
        EXPECT_NEAR(first(Kind::SkillDone) - closing, 0.4 / s + 0.2 + 0.2 / s, 0.03) << "speed " << speed;
        // The backdrop, built with the cast, goes 25 frames of 0.068 s into the main part.
        const auto dark = under(field().field());
        ASSERT_EQ(dark.size(), 1u);
        EXPECT_NEAR(dark.front().born, m_start, 0.01);
        EXPECT_NEAR(dark.front().gone - main, 25 * kBackdropUnit / s, 0.03) << "speed " << speed;
        EXPECT_EQ(field().layer().getChildrenCount(), 0u) << "the stage and the flash are gone";
    }
}

}  // namespace
