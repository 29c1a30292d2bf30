// The second group's ultimates that strike each target where it stands: the
// amber theme and the jade bursts once per target, the citrine's own list before
// the targets', the abyss's ground wave and unmirrored hits, and every time
// halved at speed 2 but the closing's plain pause.
#include "CastWorld.h"
#include "app/skills/SkillRegistry.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplaySound.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using casttest::Kind;

class SecondGroupStrikesTest : public casttest::CastWorld {};

// The times of the events of a kind, grouped by the millisecond: how many at each.
std::vector<int> perMoment(const std::vector<double>& times)
{
    // The map keeps its keys in order, so the counts come out in order of time. Three events at
    // 1.000 s and one at 1.192 s give {3, 1}.
    std::map<long, int> grouped;
    for (const double t : times)
        ++grouped[std::lround(t * 1000)];
    std::vector<int> counts;
    for (const auto& [at, count] : grouped)
        counts.push_back(count);
    return counts;
}

TEST_F(SecondGroupStrikesTest, EachTargetStartsItsOwnSoundsTogether)
{
    stand("l1", {"r1", "r2", "r3"});
    play(SkillRegistry::shared().create(3080, field().layerNode()));
    ASSERT_TRUE(m_done);
    // A single entry of 3 means that all three themes start in the same millisecond; one after
    // another would give {1, 1, 1}.
    EXPECT_EQ(perMoment(times(Kind::Sound, display::MUSIC_AMBER)), std::vector<int>{3}) << "the theme, once a target";
    // Each target is compared with its own beat, so the 0.12 s holds for every target and not just
    // for the earliest.
    for (const auto& target : m_targets)
        EXPECT_NEAR(first(Kind::PairShown, target->heroId()) - first(Kind::Beat, target->heroId()), 0.12, 0.02);

    stand("r2", {"l1", "l3", "l5"});
    play(SkillRegistry::shared().create(3010, field().layerNode()));
    ASSERT_TRUE(m_done);
    EXPECT_EQ(perMoment(times(Kind::Sound, display::SOUND_PATH_SHOUJI)), (std::vector<int>{3, 3, 3})) << "three bursts";
    EXPECT_EQ(times(Kind::Sound, display::MUSIC_JADE).size(), 1u);
    const auto bursts = times(Kind::Sound, display::SOUND_PATH_SHOUJI);
    // From 22u to 30u is 8 units of 0.048 s, or 0.384 s between the first and the last burst.
    EXPECT_NEAR(bursts.back() - bursts.front(), 8 * 0.048, 0.02) << "at 22, 26 and 30u of the strike";
    for (const auto& target : m_targets) {
        EXPECT_GE(first(Kind::Beat, target->heroId()), bursts.back()) << "the silent beat after the bursts";
        EXPECT_EQ(times(Kind::PairShown, target->heroId()).size(), 1u);
    }
}

TEST_F(SecondGroupStrikesTest, CitrinesOwnListComesBeforeTheTargetsWithTheThirdBolt)
{
    stand("l1", {"r1", "r3"});
    play(SkillRegistry::shared().create(3260, field().layerNode()));
    ASSERT_TRUE(m_done);
    const double own = first(Kind::PairShown, m_actor->heroId());
    const double main = m_start + 0.2;
    // Ten units of 0.072 s put the actor's own list 0.72 s into the main part. The targets' lists
    // must then come more than another 0.72 s later.
    EXPECT_NEAR(own, main + 10 * 0.072, 0.03) << "the closing at 10u of the main part";
    for (const auto& target : m_targets)
        EXPECT_GT(first(Kind::PairShown, target->heroId()), own + 10 * 0.072) << "with the third bolt, 10u later";
    EXPECT_EQ(times(Kind::Sound, display::SOUND_PATH_SHOUJI2).size(), 6u) << "three bolts on two targets";
    EXPECT_EQ(times(Kind::Sound, display::SOUND_PATH_SHANDIAN).size(), 1u);
    // The bolts push the targets down for a moment, so a dip that was not undone would leave a
    // card off its resting place.
    for (const auto& target : m_targets)
        EXPECT_EQ(target->getPosition(), target->restPosition()) << "back up after each dip";
}

TEST_F(SecondGroupStrikesTest, AbyssWaveRisesOnTheTargetsSideAndItsHitsStayUnmirrored)
{
    for (const float h : {1334.0f, 1624.0f}) {
        for (const char* slot : {"l1", "r2"}) {
            engine().runtime().setFrameSize({750, h});
            const bool right = slot[0] == 'r';
            stand(slot, {right ? "l1" : "r1", right ? "l3" : "r3"});
            const engine::Node* stage = start(4080);
            ASSERT_TRUE(stage) << slot;
            // The scale stays 1 for the right actor too: this stage is not mirrored, unlike those
            // of the casts that stand at fixed points.
            EXPECT_FLOAT_EQ(stage->getScaleX(), 1) << slot;
            ASSERT_EQ(stage->getChildrenCount(), 2u);
            // The children's places are relative to the stage, so they go through world space into
            // the layer's space before being compared with the targets, in the order of the
            // targets.
            for (std::size_t i = 0; i < 2; ++i) {
                const engine::Vec2 shown =
                    field().layer().convertToNodeSpace(stage->convertToWorldSpace(stage->getChildren()[i]->getPosition()));
                EXPECT_NEAR(shown.x, m_targets[i]->getPositionX(), 0.01) << slot;
                EXPECT_NEAR(shown.y, m_targets[i]->getPositionY() + 31, 0.01) << slot << ": 31 px above";
            }
            std::shared_ptr<engine::Node> wave;
            // The wave is found by its vertical scale of 6, so this value has to stay unique among
            // the layer's children.
            for (const auto& child : field().layer().getChildren())
                if (child->getScaleY() == 6)
                    wave = child;
            ASSERT_TRUE(wave) << slot;
            EXPECT_FLOAT_EQ(wave->getScaleX(), 5);
            // For l1 the anchor is the lower right corner, set at x 750, so the wave reaches
            // inward from the right edge, where the targets stand. For r2 both are 0 and it
            // reaches in from the left.
            EXPECT_EQ(wave->getAnchorPoint(), (engine::Vec2{right ? 0.0f : 1.0f, 0})) << slot;
            // The wave sinks as the screen grows: -(1334 - 688) / 4 = -161.5, and -234 at 1624.
            EXPECT_EQ(wave->getPosition(), (engine::Vec2{right ? 0.0f : 750.0f, -(h - 688) / 4})) << slot;
            // The disc turns behind the combatants, scaled by the screen's height.
            std::shared_ptr<engine::Node> disc;
            for (const auto& child : field().field().getChildren())
                if (child->getLocalZOrder() == -1)
                    disc = child;
            ASSERT_TRUE(disc);
            EXPECT_FLOAT_EQ(disc->getScaleX(), h / disc->getContentSize().height + 9);
            // Six seconds let the cast play out, since start only sets it going and the sounds and
            // the empty layer are checked at its end.
            engine().advance(6);
            EXPECT_EQ(times(Kind::Sound, display::SOUND_PATH_SHOUJI).size(), 6u) << "three beats on two targets";
            EXPECT_EQ(field().layer().getChildrenCount(), 0u);
        }
    }
}

TEST_F(SecondGroupStrikesTest, AtSpeedTwoEveryTimeHalvesButTheClosingsPause)
{
    for (const int id : {3010, 3080, 3260, 4080}) {
        // Both maps are keyed by speed and made anew for each id, so each skill is compared only
        // with itself.
        std::map<int, std::vector<double>> moments;
        std::map<int, double> length;
        for (const int speed : {1, 2}) {
            gameSys().fightSpeed = speed;
            stand("l1", {"r1", "r3"});
            play(SkillRegistry::shared().create(id, field().layerNode()));
            ASSERT_TRUE(m_done) << id;
            // Times are kept relative to the start of the cast and in the order of the log, so the
            // same index should mean the same event at both speeds.
            for (const FightEvent& e : m_events.all())
                if (e.kind == Kind::Sound || e.kind == Kind::Beat || e.kind == Kind::PairShown)
                    moments[speed].push_back(e.time - m_start);
            length[speed] = m_end - m_start;
        }
        // The loop below pairs events by index, so equal counts come first; the next check makes
        // sure there is something to compare.
        ASSERT_EQ(moments[1].size(), moments[2].size()) << id;
        ASSERT_GT(moments[1].size(), 4u) << id;
        for (std::size_t i = 0; i < moments[1].size(); ++i)
            EXPECT_NEAR(moments[2][i], moments[1][i] / 2, 0.03) << id << ", event " << i;
        // The citrine's closing, and so its pause, lies inside the bolts' time.
        const double pause = id == 3260 ? 0 : 0.2;
        // The fixed 0.2 s is taken off both lengths before halving: a cast of 3.2 s at speed 1
        // should last 0.2 + 3.0 / 2 = 1.7 s at speed 2. For 3260 nothing is taken off and the
        // whole length halves.
        EXPECT_NEAR(length[2] - pause, (length[1] - pause) / 2, 0.03) << id << ": all but the closing's 0.2 s";
    }
}

}  // namespace
