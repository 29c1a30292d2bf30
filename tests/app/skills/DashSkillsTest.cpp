// The dashes: which parts follow the fight speed, the beam's side, the hit runs of
// many targets, the tourmaline's chains and wheel, and where the bull starts.
#include "app/battle/support/SkillWorld.h"
#include "app/skills/SkillRegistry.h"
#include "engine/actions/Call.h"
#include "engine/sprites/Sprite.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using battletest::standInPoint;
using Kind = FightEvent::Kind;

class DashSkillsTest : public battletest::SkillWorld {
protected:
    // Plays the skill to its end, keeping the layer's children and their points as it built them.
    void play(std::shared_ptr<SkillModel> skill, const std::function<void()>& eachFrame = {})
    {
        bool done = false;
        skill->play(m_actor, m_targets, engine::Call::create([&done] { done = true; }));
        skill.reset();
        // The lists are filled after the cast, which builds the nodes, and before the loop, which
        // moves and removes them. Holding the nodes shared keeps a removed one readable, so a lost
        // parent marks the moment it went.
        m_built.clear();
        m_builtAt.clear();
        for (const auto& child : field().layer().getChildren()) {
            m_built.push_back(child);
            m_builtAt.push_back(child->getPosition());
        }
        m_done = engine().runUntil(
            [&] {
                // The callback runs before the completion check, so it also sees the frame in
                // which the skill ends.
                if (eachFrame)
                    eachFrame();
                return done;
            },
            12);
    }
    double first(Kind kind, const std::string& text) const
    {
        // Events are searched in recorded order and the text may match either the event's text or
        // its hero, so one lookup serves both sounds and effects. No match gives -1.
        for (const FightEvent& e : m_events.all())
            if (e.kind == kind && (e.text == text || e.who == text))
                return e.time;
        return -1;
    }

    bool m_done = false;
    std::vector<std::shared_ptr<engine::Node>> m_built;
    std::vector<engine::Vec2> m_builtAt;
};

TEST_F(DashSkillsTest, OnlyThePlainPartsKeepTheirLengthAtSpeedTwo)
{
    struct Case {
        int id;
        int targets;
        int speed;
        const char* castSound;                    // the reference, with its delay from the cast's start
        double soundDelay;
        double effects;                           // every target's list, from the cast's start
    };
    // The hit flash has 5 frames, the recoil 2 x T(0.06).
    const Case cases[]{
        {2060, 1, 1, "sound/jiguang.mp3", 0, 4 * 0.175},               // plain flash: 4 beats of 0.175 s
        {2060, 1, 2, "sound/jiguang.mp3", 0, 4 * 0.175},
        {3170, 8, 1, "sound/huixing.mp3", 0.15, 0.1 + 5 * (0.15 + 0.175)},   // T(0.1), 5 x (wait + T flash)
        {3170, 8, 2, "sound/huixing.mp3", 0.075, (0.1 + 5 * (0.15 + 0.175)) / 2},
        {2040, 1, 1, "sound/bullcharge.mp3", 0, 4 * 0.035 + 3 * 0.175},    // 4u, then 3 plain flashes
        {2040, 1, 2, "sound/bullcharge.mp3", 0, 4 * 0.035 / 2 + 3 * 0.175},
    };
    const char* const slots[]{"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8"};
    for (const Case& c : cases) {
        gameSys().fightSpeed = c.speed;
        // Takes the first targets of the slot list, so a case may ask for at most eight.
        stand("l1", std::vector<std::string>(slots, slots + c.targets));
        play(SkillRegistry::shared().create(c.id, field().layerNode()));
        const std::string name = std::to_string(c.id) + " at speed " + std::to_string(c.speed);
        ASSERT_TRUE(m_done) << name;
        // The sound stands in for the start of the cast: its delay is taken off, and effects are
        // measured from there whatever ran before it.
        const double cast = first(Kind::Sound, c.castSound) - c.soundDelay;
        // The same length is expected for every target, however many there are. The margin of
        // about 0.042 s is still smaller than the 0.07 s that speed 2 takes off 2040.
        for (const auto& target : m_targets)
            EXPECT_NEAR(first(Kind::PairShown, target->heroId()) - cast, c.effects, 2.5 / 60)
                << name << ", " << target->heroId();
        EXPECT_GT(first(Kind::PairShown, "l1"), first(Kind::PairShown, m_targets.back()->heroId()))
            << name << ": the return waits for every target";
    }
}

TEST_F(DashSkillsTest, TheBeamTakesTheFirstTargetsSide)
{
    struct Case {
        const char* name;
        std::vector<std::string> targets;
        float dx;
        bool flipped;
    };
    // l3 (217, 329) stands left of the middle, r3 (533, 329) right of it.
    const std::vector<Case> cases{{"first target on the right", {"r3", "l3"}, 300, false},
                                  {"first target on the left", {"l3", "r3"}, -300, true}};
    for (const Case& c : cases) {
        stand("l1", c.targets);
        // The dash ends 60 points right of l1's place, at the height shared by l3 and r3. From x
        // 277 the beam is then expected at 577 or at -23.
        const engine::Vec2 dash{standInPoint("l1").x + 60, 329};
        bool found = false;
        play(SkillRegistry::shared().create(7, field().layerNode()));
        for (std::size_t i = 0; i < m_built.size(); ++i) {
            const auto sprite = std::dynamic_pointer_cast<engine::Sprite>(m_built[i]);
            // The beam has no fixed index, so it is recognised by its x when built; the current
            // position could have changed by the end of the play.
            if (sprite && std::abs(m_builtAt[i].x - (dash.x + c.dx)) < 1e-3) {
                found = true;
                EXPECT_NEAR(m_builtAt[i].y, dash.y, 1e-3) << c.name;
                EXPECT_EQ(sprite->isFlippedX(), c.flipped) << c.name;
            }
        }
        EXPECT_TRUE(found) << c.name;
        EXPECT_TRUE(m_done) << c.name;
    }
}

TEST_F(DashSkillsTest, TheTourmalineChainsEveryFourFramesUnderAWheelOfThirtyFourFrames)
{
    stand("l1", {"r1", "r2", "r3", "r4", "r5", "r6"});
    double wheelShown = -1, wheelGone = -1;
    // The callback reads the list of built nodes, which is already filled when the loop first
    // calls it; the size check guards the index.
    play(SkillRegistry::shared().create(std::string("TourmalineSkill"), field().layerNode()), [&] {
        // The start flash is built first, the wheel second.
        if (m_built.size() < 2)
            return;
        if (wheelShown < 0 && m_built[1]->isVisible())
            wheelShown = now();
        // The wheel is on the layer from the cast on, so having no parent means it was removed,
        // not that it is still to come.
        if (wheelGone < 0 && !m_built[1]->getParent())
            wheelGone = now();
    });
    ASSERT_TRUE(m_done);
    // Times are counted in frames of 1/18 s: chains come 4 frames or 0.222 s apart, the sixth 1.11
    // s after the first, and the wheel stays for 34 frames, about 1.89 s.
    const double f = 1.0 / 18;
    std::vector<double> chains;
    for (const FightEvent& e : m_events.all())
        if (e.kind == Kind::Sound && e.text == "sound/shengjian.mp3")
            chains.push_back(e.time);
    ASSERT_EQ(chains.size(), 6u);
    for (std::size_t i = 0; i < chains.size(); ++i)
        EXPECT_NEAR(chains[i] - chains[0], 4 * f * static_cast<double>(i), 1.5 / 60) << "chain " << i + 1;
    EXPECT_NEAR(wheelShown, chains[0], 1.5 / 60) << "the wheel comes with the first chain, at frame 8";
    EXPECT_NEAR(wheelGone - wheelShown, 34 * f, 1.5 / 60);
    // Targets are struck in their given order, one chain each, and a target's effects come more
    // than 8 frames (0.444 s) after its own chain.
    for (std::size_t i = 0; i < m_targets.size(); ++i)
        EXPECT_GT(first(Kind::PairShown, m_targets[i]->heroId()), chains[i] + 8 * f - 1.5 / 60) << i;
}

TEST_F(DashSkillsTest, TheBullStartsWhereTheActorStoodAtTheFirstTargetsHeight)
{
    struct Case {
        const char* actor;
        const char* target;
        bool flipped;
    };
    // Actor and target stand in different rows, 509 and 329, so the height shows whose row the
    // bull takes: l1 against r3 gives a start of (217, 369).
    for (const Case& c : {Case{"l1", "r3", false}, Case{"r1", "l3", true}}) {
        stand(c.actor, {c.target});
        play(SkillRegistry::shared().create(2170, field().layerNode()));
        std::shared_ptr<engine::Node> bull;
        engine::Vec2 start;
        // The bull is picked by its draw order of 100, and its starting point comes from the copy
        // made at the cast, as it has run on by now.
        for (std::size_t i = 0; i < m_built.size(); ++i)
            if (m_built[i]->getLocalZOrder() == 100) {
                bull = m_built[i];
                start = m_builtAt[i];
            }
        ASSERT_TRUE(bull) << c.actor;
        EXPECT_NEAR(start.x, standInPoint(c.actor).x, 1e-3) << c.actor << ": the home x, before the dash";
        EXPECT_NEAR(start.y, standInPoint(c.target).y + 40, 1e-3) << c.actor;
        EXPECT_EQ(std::static_pointer_cast<engine::Sprite>(bull)->isFlippedX(), c.flipped) << c.actor;
        EXPECT_TRUE(m_done) << c.actor;
    }
}

}  // namespace
