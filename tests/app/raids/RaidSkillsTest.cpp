/*
 * Plays the raid's two attack effects, the thrown fireballs and the strike back, on plain nodes
 * and checks their timing, counts and numbers. The fixture puts targets and attackers on a stage
 * with the skill layer above it; a test starts a skill with a completion action, and run() steps
 * frame by frame, noting when fireballs, numbers and glows first show. Completion times start at
 * -1, which run() reads as not done, and come back relative to its start. Times are game seconds,
 * compared within a few frames.
 */
#include "app/battle/support/BattleWorld.h"
#include "app/raids/crowd/FireBallSkillOnWb.h"
#include "app/raids/crowd/LightSkillOnWb.h"
#include "engine/actions/Call.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Runtime.h"
#include "engine/label/CharMapLabel.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60;
// An effect begins and ends on whole frames, so its measured times can be off by a frame or two.
// 2.5 frames are about 0.042 s, well below the 0.1 s steps that the tests tell apart.
constexpr double kSlack = 2.5 * kFrame;

double now()
{
    return engine::Runtime::instance()->getGameTime();
}

// A boss and attackers on a full-screen layer of the running scene, and the
// skill layer over them.
class RaidSkills : public battletest::BattleWorld {
protected:
    RaidSkills()
    {
        auto* scene = engine().scene();
        stage = engine::Node::create<engine::Node>();
        stage->setContentSize({750, 1334});
        scene->addChild(stage);
        layer = engine::Node::create<engine::Node>();
        layer->setContentSize({750, 1334});
        scene->addChild(layer, 5);
        boss = figure({375, 900}, {100, 200});
    }
    // The anchor is the bottom centre, so a position is where the figure's foot stands and its
    // centre lies half its height above. The stage must exist first, which is why the constructor
    // makes the boss last.
    std::shared_ptr<engine::Node> figure(engine::Vec2 at, engine::Size size = {100, 100})
    {
        auto node = engine::Node::create<engine::Node>();
        node->setContentSize(size);
        node->setAnchorPoint({0.5f, 0});
        node->setPosition(at);
        stage->addChild(node, 1);
        return node;
    }
    // The action keeps a reference, so the variable has to outlive the running action. It must
    // also start negative, or run() would return without a step.
    std::shared_ptr<engine::FiniteTimeAction> doneAt(double& at)
    {
        return engine::Call::create([&at] { at = now(); });
    }
    // Steps until done, noting when each named node first shows and each number appears.
    void run(double& done, double bound = 10)
    {
        const double start = now();
        while (done < 0 && now() - start < bound) {
            engine().stepFrame();
            for (const auto& child : layer->getChildren()) {
                // Being visible counts, not being a child, so a ball that waits hidden for its
                // wave is noted when it is thrown.
                if (child->getName() == "fireball" && child->isVisible() && !shown.count(child.get())) {
                    shown[child.get()] = now() - start;
                    held.push_back(child);
                }
                if (auto* number = dynamic_cast<engine::CharMapLabel*>(child.get());
                    number && number->isVisible() && !counted.count(number)) {
                    counted.insert(number);
                    held.push_back(child);
                    numbers.push_back({number->getString(), now() - start});
                }
            }
            for (const auto& child : stage->getChildren())
                if (child->getName() == "fireballGlow" && child->isVisible() && glows.insert(child.get()).second)
                    held.push_back(child);
        }
        // Turns the absolute finish time into seconds since the start. If the bound passed first,
        // done is still -1 and the result stays negative, which the ASSERT_GE checks catch.
        done -= start;
    }

    std::shared_ptr<engine::Node> stage, layer, boss;
    std::map<engine::Node*, double> shown;
    std::set<engine::Node*> counted;
    std::set<engine::Node*> glows;
    std::vector<std::shared_ptr<engine::Node>> held;   // kept, so that no address is seen twice
    struct Number {
        std::string text;
        double at;
    };
    std::vector<Number> numbers;
};

TEST_F(RaidSkills, EightAttackersThrowAWaveForEachOfThreeValuesWithOneBigHitAndOneNumberAWave)
{
    std::vector<std::shared_ptr<engine::Node>> attackers;
    for (int i = 0; i < 8; ++i)
        attackers.push_back(figure({60.0f + 90 * i, 300}));
    auto skill = std::make_shared<FireBallSkillOnWb>(layer);
    double done = -1;
    // Each value in the list is one wave in which all attackers throw: 8 attackers and 3 values
    // make 24 balls.
    skill->playOnWB(attackers, {boss}, doneAt(done), {120, 80, 40});
    run(done);
    ASSERT_GE(done, 0);
    ASSERT_EQ(shown.size(), 24u) << "eight fireballs in each of three waves";
    std::map<int, int> waves;
    for (const auto& [ball, at] : shown)
        ++waves[static_cast<int>(std::lround(at / 0.5))];
    EXPECT_EQ(waves, (std::map<int, int>{{0, 8}, {1, 8}, {2, 8}})) << "0, 0.5 and 1.0 s in";
    EXPECT_EQ(glows.size(), 3u) << "one big hit a wave";
    ASSERT_EQ(numbers.size(), 3u) << "one number a wave";
    EXPECT_EQ(numbers[0].text, "120");
    EXPECT_EQ(numbers[1].text, "80");
    EXPECT_EQ(numbers[2].text, "40");
    for (const auto& [ball, at] : shown)
        EXPECT_EQ(ball->getParent(), nullptr) << "every fireball is gone at the end";
    EXPECT_NEAR(done - numbers.back().at, 0.4, kSlack) << "done once the last number has stood";
}

TEST_F(RaidSkills, TheHitStartsATenthBeforeTheFlightEndsOrAtOnceForAShortFlight)
{
    // One attacker, one value: the end follows the hit start by the same effects each time.
    struct Case {
        float distance;
        double hitStart;
    };
    std::vector<double> ends;
    // The distances fit a flight of 1110 units a second with the hit 0.1 s before its end: 1110
    // gives 1.0 - 0.1 = 0.9 and 555 gives 0.5 - 0.1 = 0.4. 111 gives exactly 0, and 55.5 would
    // give -0.05, which is held at 0.
    const std::vector<Case> cases{{1110, 0.9}, {555, 0.4}, {55.5f, 0}, {111, 0}};
    for (const auto& c : cases) {
        // The balls aim at a fifth of the boss's height above its foot, here 900 + 40 = 940, and
        // the distance is measured from there.
        const engine::Vec2 aim = boss->getPosition() + engine::Vec2{0, 0.2f * 200};
        auto attacker = figure(aim - engine::Vec2{0, c.distance + 50});   // its centre lies 50 above its foot
        auto skill = std::make_shared<FireBallSkillOnWb>(layer);
        double done = -1;
        skill->playOnWB({attacker}, {boss}, doneAt(done), {7});
        run(done);
        // Taking off the expected hit start leaves the length of the hit effects, which must be
        // equal in all cases.
        ends.push_back(done - c.hitStart);
        attacker->removeFromParent();
    }
    for (size_t i = 1; i < ends.size(); ++i)
        EXPECT_NEAR(ends[i], ends[0], kSlack) << cases[i].distance;
}

TEST_F(RaidSkills, TheHeadingMirrorsLeftwardsAndNegatesUpwards)
{
    struct Case {
        engine::Vec2 to;
        float rotation;
        bool mirrored;
    };
    // The conversion to degrees divides by 3.14 instead of pi, so 45 degrees come out as 45.023
    // and 90 as 90.046. The tolerance of 1e-3 is fine enough to tell these from the exact angles.
    const float diagonal = 45 * 3.14159265f / 3.14f;
    // A target straight above or below counts as leftward and is mirrored. Mirroring also flips
    // the sign: up to the right is negative, up to the left positive.
    const std::vector<Case> cases{
        {{10, 10}, -diagonal, false}, {{10, -10}, diagonal, false}, {{-10, 10}, diagonal, true},
        {{-10, -10}, -diagonal, true}, {{0, 10}, 90.046f, true},     {{0, -10}, -90.046f, true},
    };
    for (const auto& c : cases) {
        const auto heading = FireBallSkillOnWb::heading({0, 0}, c.to);
        EXPECT_NEAR(heading.rotation, c.rotation, 1e-3) << c.to.x << "," << c.to.y;
        EXPECT_EQ(heading.mirrored, c.mirrored) << c.to.x << "," << c.to.y;
    }
}

TEST_F(RaidSkills, AnEmptyListCompletesAtOnceAndAMissingValueShowsZero)
{
    auto skill = std::make_shared<FireBallSkillOnWb>(layer);
    double done = -1;
    skill->playOnWB({figure({100, 300})}, {boss}, doneAt(done), {});
    run(done);
    EXPECT_LE(done, kSlack);
    EXPECT_TRUE(shown.empty());

    // The number of a wave beyond the list.
    auto other = std::make_shared<FireBallSkillOnWb>(layer);
    other->playOnWB({}, {boss}, nullptr, {5});
    double shownAt = -1;
    // Wave 3 lies beyond a list of one value, so its number falls back to 0. The completion action
    // follows in the sequence to give run() its end.
    boss->runAction(engine::Sequence::create({other->injuredAction(boss, true, 3, false), doneAt(shownAt)}));
    run(shownAt);
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers.front().text, "0");
}

TEST_F(RaidSkills, TheStrikeShowsTheValueOverEveryTargetAndOneHitTakesItsStepsPlusTheNumber)
{
    std::vector<std::shared_ptr<engine::Node>> targets{figure({200, 300}), figure({375, 300}), figure({550, 300})};
    auto skill = std::make_shared<LightSkillOnWb>(layer);
    double done = -1;
    skill->playOnWB({boss}, targets, doneAt(done), {99999});
    run(done);
    ASSERT_EQ(numbers.size(), 3u);
    for (const auto& number : numbers)
        EXPECT_EQ(number.text, "99999");
    const double begin = 6 * 0.1;                 // the begin effect's six frames
    // 0.6 s of begin frames, 0.38 s of hit steps and 0.4 s of number make 1.38 s. Three targets
    // take no longer than one, as they are hit together.
    EXPECT_NEAR(done, begin + 0.38 + 0.4, kSlack);
    for (const auto& target : targets)
        EXPECT_FLOAT_EQ(target->getPositionY(), 300) << "back where it stood";
}

TEST_F(RaidSkills, TwoStrikesOnOneAvatarAddTheirMoves)
{
    auto target = figure({375, 300});
    std::vector<double> dones{-1, -1};
    // The skill pointer is a temporary that goes once playOnWB returns, so the effect has to run
    // to its end without the caller holding the skill.
    for (auto& done : dones)
        std::make_shared<LightSkillOnWb>(layer)->playOnWB({boss}, {target}, doneAt(done), {99999});
    // 0.2 s after the begin effect both strikes have pushed the avatar down by 12, together 24.
    // Moves to a fixed place would show 12 only, and could leave the avatar away from 300 at the
    // end.
    engine().advance(0.6 + 0.1 + 0.1);
    EXPECT_NEAR(target->getPositionY(), 300 - 24, 0.01) << "both moves down";
    EXPECT_LT(dones[0], 0);
    engine().advance(1);
    EXPECT_NEAR(target->getPositionY(), 300, 0.01);
}

TEST_F(RaidSkills, FightSpeedTwoHalvesOnlyTheNumbersAndTheBeginFrames)
{
    struct Case {
        int speed;
        double strike;
        double number;
    };
    // At speed 2 the begin frames drop from 0.6 to 0.3 and the number from 0.4 to 0.2, while the
    // 0.38 s of hit steps stay: 0.88 s instead of 1.38.
    for (const auto& c : std::vector<Case>{{1, 0.6 + 0.38 + 0.4, 0.4}, {2, 0.3 + 0.38 + 0.2, 0.2}}) {
        gameSys().fightSpeed = c.speed;
        numbers.clear();
        double done = -1;
        std::make_shared<LightSkillOnWb>(layer)->playOnWB({boss}, {figure({375, 300})}, doneAt(done), {99999});
        run(done);
        EXPECT_NEAR(done, c.strike, kSlack) << c.speed;
        double thrown = -1;
        // The strike has just added its own number; without this the size check would find two and
        // front() would be the wrong one.
        numbers.clear();
        std::make_shared<FireBallSkillOnWb>(layer)->playOnWB({figure({375, 300})}, {boss}, doneAt(thrown), {5});
        run(thrown);
        ASSERT_EQ(numbers.size(), 1u);
        EXPECT_NEAR(thrown - numbers.front().at, c.number, kSlack) << c.speed;
    }
    // The times expected in the other tests are those of speed 1.
    gameSys().fightSpeed = 1;
}

}  // namespace
