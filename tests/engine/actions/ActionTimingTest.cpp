/*
 * Checks the timing and end states of engine actions by running them on nodes in a harness with a
 * controlled clock. Tests build a fixture with a scene and one node, start actions on it, move
 * time forward by whole advances or by hand-picked steps, and then read the node. Several compare
 * a one-line text of the node's state with that of a reference node or an earlier moment. Others
 * follow leftover time through sequences and repeats, or object lifetimes through weak pointers.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/actions/Blink.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/EaseAction.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/FlipX.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Turn3D.h"
#include "engine/actions/Place.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/Speed.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/TintBy.h"
#include "engine/actions/TintTo.h"
#include "harness/EngineHarness.h"

using namespace engine;

namespace {
// Members are initialised in this order: the scene comes from the harness, so h must stay first.
// The node joins the scene in the constructor body, once both exist.
struct Fixture {
    EngineHarness h;
    std::shared_ptr<Scene> scene = h.runEmptyScene();
    std::shared_ptr<Node> node = Node::create<Node>();
    Fixture() { scene->addChild(node); }
};

// The node's state as one comparable line.
std::string state(const Node& n)
{
    char text[200];
    // The comparison works on rounded text, two decimals for position and rotation and three for
    // scale, so tiny float differences do not fail a test. Anchor, size and children are not part
    // of it.
    std::snprintf(text, sizeof text, "pos %.2f,%.2f scale %.3f,%.3f rot %.2f op %d rgb %d,%d,%d %s",
                  n.getPositionX(), n.getPositionY(), n.getScaleX(), n.getScaleY(), n.getRotation(),
                  n.getOpacity(), n.getColor().r, n.getColor().g, n.getColor().b, n.isVisible() ? "shown" : "hidden");
    return text;
}
} // namespace

TEST(EngineActions, EndValuesAreExact)
{
    struct Case {
        const char* label;
        // A factory rather than an action, so the action is created only when its own fixture is
        // ready to run it.
        std::function<std::shared_ptr<Action>()> make;
        std::function<void(Node&)> expect;        // sets the expected state on a fresh node
    };
    // Expected values follow from the start at (10, 20) with white colour: moving by (5, 7) ends
    // at (15, 27). Turning to 350 from 0 goes 10 backwards and ends at -10. Tinting red by -300
    // stops at 0 and blue by 5 stays at 255. At speed 4 the move of 2 s takes 0.5 s.
    const Case cases[] = {
        {"move to", [] { return MoveTo::create(0.7f, Vec2{33.3f, -12}); }, [](Node& n) { n.setPosition(33.3f, -12); }},
        {"move by", [] { return MoveBy::create(0.7f, Vec2{5, 7}); }, [](Node& n) { n.setPosition(15, 27); }},
        {"scale to", [] { return ScaleTo::create(0.3f, 2.5f, -1); }, [](Node& n) { n.setScale(2.5f, -1); }},
        {"scale by", [] { return ScaleBy::create(0.3f, 3); }, [](Node& n) { n.setScale(3); }},
        {"rotate to, the short way", [] { return RotateTo::create(0.5f, 350); }, [](Node& n) { n.setRotation(-10); }},
        {"rotate by", [] { return RotateBy::create(0.5f, 720); }, [](Node& n) { n.setRotation(720); }},
        {"fade to", [] { return FadeTo::create(0.4f, 127); }, [](Node& n) { n.setOpacity(127); }},
        {"fade out", [] { return FadeOut::create(0.4f); }, [](Node& n) { n.setOpacity(0); }},
        {"tint to", [] { return TintTo::create(0.2f, Color3B{10, 20, 30}); }, [](Node& n) { n.setColor({10, 20, 30}); }},
        {"tint by clamps", [] { return TintBy::create(0.2f, -300, 0, 5); }, [](Node& n) { n.setColor({0, 255, 255}); }},
        {"blink restores visibility", [] { return Blink::create(0.5f, 3); }, [](Node&) {}},
        {"hide", [] { return Hide::create(); }, [](Node& n) { n.setVisible(false); }},
        {"place", [] { return Place::create(Vec2{-4, 4}); }, [](Node& n) { n.setPosition(-4, 4); }},
        {"mirror", [] { return FlipX::create(true); }, [](Node& n) { n.setScaleX(-1); }},
        {"eased back out overshoots but ends exact",
         [] { return EaseAction::create(Ease::BackOut, MoveTo::create(0.5f, Vec2{100, 0})); },
         [](Node& n) { n.setPosition(100, 0); }},
        {"elastic in-out ends exact",
         [] { return EaseAction::create(Ease::ElasticInOut, ScaleTo::create(0.5f, 2)); },
         [](Node& n) { n.setScale(2); }},
        {"speed doubles", [] { return Speed::create(MoveBy::create(2, Vec2{10, 0}), 4); },
         [](Node& n) { n.setPosition(20, 20); }},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.node->setPosition(10, 20);
        auto expected = Node::create<Node>();
        // The reference starts at the same place, so cases that do not touch the position still
        // compare equal.
        expected->setPosition(10, 20);
        c.expect(*expected);
        f.node->runAction(c.make());
        // One second outlasts the longest case, 0.7 s, so the check that no action is left running
        // applies to the whole table.
        f.h.advance(1.0);
        EXPECT_EQ(state(*f.node), state(*expected)) << c.label;
        EXPECT_EQ(f.node->getNumberOfRunningActions(), 0u) << c.label;
    }
}

// A negative duration behaves like zero: the end value is reached in the first update, with no
// division by the duration showing up in the result.
TEST(EngineActions, DurationsShorterThanAFrameAndZeroFinishInOneUpdate)
{
    struct Case {
        const char* label;
        float duration;
    };
    for (const Case c : {Case{"a few milliseconds", 0.004f}, Case{"zero", 0}, Case{"negative", -1}}) {
        Fixture f;
        f.node->runAction(MoveTo::create(c.duration, Vec2{50, 60}));
        f.h.stepFrame();
        EXPECT_EQ(f.node->getPosition(), (Vec2{50, 60})) << c.label;
        EXPECT_EQ(f.node->getNumberOfRunningActions(), 0u) << c.label;
    }
    // Several sub-frame steps in a sequence all finish in the same frame.
    Fixture f;
    int calls = 0;
    // The parts add up to 10 ms. Each must pass its unused time on, or the sequence would need one
    // frame per part and the call would come late.
    f.node->runAction(Sequence::create({MoveBy::create(0.005f, Vec2{1, 0}), MoveBy::create(0, Vec2{1, 0}),
                                        MoveBy::create(0.005f, Vec2{1, 0}), Call::create([&] { ++calls; })}));
    f.h.stepFrame();
    EXPECT_EQ(f.node->getPositionX(), 3);
    EXPECT_EQ(calls, 1);
}

TEST(EngineActions, LeftoverTimeCarriesAcrossFramesAndParts)
{
    Fixture f;
    // A negative start value cannot be mistaken for a real game time.
    double calledAt = -1;
    // 12 ms steps (not a divisor of any part) must still end each part on time.
    f.node->runAction(Sequence::create({MoveBy::create(0.1f, Vec2{10, 0}), MoveBy::create(0.1f, Vec2{0, 10}),
                                        Call::create([&] { calledAt = f.h.runtime().getGameTime(); })}));
    // The first part ends at 0.1 s, inside the ninth step, and the remaining 8 ms go to the second
    // part: 10 units over 0.1 s give 0.8. Dropping the remainder would leave y at 0.
    for (int i = 0; i < 9; ++i)
        f.h.runtime().step(0.012f);              // 0.108 s: the second part has run 8 ms
    EXPECT_NEAR(f.node->getPositionX(), 10, 1e-4);
    EXPECT_NEAR(f.node->getPositionY(), 0.8f, 1e-3);
    // Seventeen steps make 0.204 s, while sixteen make only 0.192 s, so the call belongs to the
    // very last one.
    for (int i = 0; i < 8; ++i)
        f.h.runtime().step(0.012f);
    EXPECT_NEAR(calledAt, 0.204, 1e-6);           // the first frame at or past 0.2 s
    EXPECT_EQ(f.node->getPosition(), (Vec2{10, 10}));
}

TEST(EngineActions, SequenceInsideRepeatAndRepeatForever)
{
    Fixture f;
    int calls = 0;
    auto round = Sequence::create({MoveBy::create(0.25f, Vec2{10, 0}), Call::create([&] { ++calls; })});
    auto repeat = Repeat::create(round, 3);
    EXPECT_FLOAT_EQ(repeat->getDuration(), 0.75f);
    f.node->runAction(repeat);
    // Half a second covers exactly two rounds of 0.25 s, and the call at the end of the second
    // must already have run. The position adds up because each round moves on from where the last
    // one ended.
    f.h.advance(0.5);
    EXPECT_EQ(calls, 2);
    EXPECT_NEAR(f.node->getPositionX(), 20, 1e-3);
    // In total 1.5 s pass, twice the repeat's length, and there must still be no fourth round.
    f.h.advance(1.0);
    EXPECT_EQ(calls, 3);
    EXPECT_NEAR(f.node->getPositionX(), 30, 1e-3);

    auto other = Node::create<Node>();
    f.scene->addChild(other);
    int forever = 0;
    other->runAction(RepeatForever::create(
        Sequence::create({Delay::create(0.1f), Call::create([&] { ++forever; })})));
    f.h.advance(1.0);
    EXPECT_EQ(forever, 10);
    // 0.35 s holds three whole rounds of 0.1 s, so the count goes from 10 to 13 in a single
    // update, and the action stays running.
    f.h.runtime().step(0.35f);                   // a long frame runs the rounds it covers
    EXPECT_EQ(forever, 13);
    EXPECT_EQ(other->getNumberOfRunningActions(), 1u);
}

TEST(EngineActions, SpawnLastsAsLongAsItsLongestPart)
{
    Fixture f;
    int done = 0;
    auto group = Spawn::create({MoveBy::create(0.2f, Vec2{10, 0}), RotateBy::create(0.5f, 90), FadeOut::create(0.1f)});
    EXPECT_FLOAT_EQ(group->getDuration(), 0.5f);
    f.node->runAction(Sequence::create({group, Call::create([&] { ++done; })}));
    // At 0.25 s the move and the fade are over and hold their end values while the turn is only
    // halfway. The call waits for the turn, the longest part.
    f.h.advance(0.25);
    EXPECT_NEAR(f.node->getPositionX(), 10, 1e-4);
    EXPECT_EQ(f.node->getOpacity(), 0);
    EXPECT_EQ(done, 0);
    f.h.advance(0.25);
    EXPECT_FLOAT_EQ(f.node->getRotation(), 90);
    EXPECT_EQ(done, 1);
}

TEST(EngineActions, ReverseUndoesByAmountActions)
{
    struct Case {
        const char* label;
        // Ready-made actions are enough here, as each one runs only once.
        std::shared_ptr<FiniteTimeAction> forward;
    };
    const Case cases[] = {
        {"move by", MoveBy::create(0.3f, Vec2{40, -20})},
        {"scale by", ScaleBy::create(0.3f, 2, 4)},
        {"rotate by", RotateBy::create(0.3f, 75)},
        {"tint by", TintBy::create(0.3f, -50, -100, -10)},
        {"fade out, then in", FadeOut::create(0.3f)},
        {"sequence", Sequence::create({MoveBy::create(0.1f, Vec2{5, 0}), RotateBy::create(0.2f, 30)})},
        {"spawn of unequal parts", Spawn::create({MoveBy::create(0.1f, Vec2{5, 0}), ScaleBy::create(0.3f, 2)})},
        {"repeat", Repeat::create(MoveBy::create(0.1f, Vec2{3, 3}), 3)},
        {"eased", EaseAction::create(Ease::SineIn, MoveBy::create(0.2f, Vec2{9, 9}))},
        {"camera orbit", Turn3D::create(0.3f, 1, 0, 0, -40, 20, 0)},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.node->setPosition(100, 100);
        // From 200 the tints by -50, -100 and -10 stay within 0 to 255. Clamping on the way would
        // lose part of the amount, and the reverse could not restore it.
        f.node->setColor({200, 200, 200});
        const std::string before = state(*f.node);
        // The reverse is taken before the forward action has run, so it can depend only on the
        // action's settings.
        auto reversed = c.forward->reverseFinite();
        ASSERT_NE(reversed, nullptr) << c.label;
        EXPECT_FLOAT_EQ(reversed->getDuration(), c.forward->getDuration()) << c.label;
        // Running both in one sequence makes the reverse start from the state the forward action
        // left behind. The 2 s cover the longest pair, 0.6 s.
        f.node->runAction(Sequence::create({c.forward, reversed}));
        f.h.advance(2.0);
        if (std::string(c.label) == "camera orbit")   // the tilt stays; the turn comes back
            EXPECT_FLOAT_EQ(f.node->getRotation(), 0);
        else
            EXPECT_EQ(state(*f.node), before) << c.label;
    }
    // Not every action can be reversed: one that moves to a fixed point gives null, so callers
    // have to check the result.
    EXPECT_EQ(MoveTo::create(1, Vec2{})->reverse(), nullptr);
}

// Visibility does not pause actions; a hidden node still moves the full distance.
TEST(EngineActions, HiddenNodesKeepRunningTheirActions)
{
    Fixture f;
    f.node->setVisible(false);
    f.node->runAction(MoveBy::create(0.5f, Vec2{10, 0}));
    f.h.advance(0.5);
    EXPECT_FLOAT_EQ(f.node->getPositionX(), 10);
}

TEST(EngineActions, StopByTagCountAndFindRunningActions)
{
    Fixture f;
    auto a = f.node->runAction(MoveBy::create(1, Vec2{10, 0}));
    auto b = f.node->runAction(RotateBy::create(1, 10));
    // The tag is set on the action that runAction returned, after it has started, and the lookup
    // below must still find it.
    b->setTag(7);
    EXPECT_EQ(f.node->getNumberOfRunningActions(), 2u);
    EXPECT_EQ(f.node->getActionByTag(7), b.get());
    f.node->stopActionByTag(7);
    EXPECT_EQ(f.node->getActionByTag(7), nullptr);
    EXPECT_EQ(f.node->getNumberOfRunningActions(), 1u);
    f.node->stopAllActions();
    EXPECT_EQ(f.node->getNumberOfRunningActions(), 0u);
    // No time passed before the stop, so any movement now would mean that a stopped action was
    // still being updated.
    f.h.advance(1.0);
    EXPECT_EQ(f.node->getPosition(), (Vec2{0, 0}));
}

TEST(EngineActions, RemoveSelfInsideASequenceLeavesNothingBehind)
{
    Fixture f;
    int after = 0;
    std::weak_ptr<Node> watch = f.node;
    // The node is removed by an action of its own sequence while that sequence is being updated.
    // This covers destroying the node in the middle of its own update.
    f.node->runAction(Sequence::create({Delay::create(0.1f), Show::create(), RemoveSelf::create(),
                                        Call::create([&] { ++after; })}));
    // With the fixture's pointer gone, removal from the scene must free the node; an expired watch
    // shows that the sequence does not keep it alive.
    f.node.reset();                               // the scene holds the last reference
    f.h.advance(0.5);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(after, 0);                          // removal with cleanup stopped the rest
    EXPECT_TRUE(f.h.errors().empty());
}

TEST(EngineActions, ActOnHoldsItsTargetWeakly)
{
    Fixture f;
    auto other = Node::create<Node>();
    f.scene->addChild(other);
    // The action runs on one node but moves the other: after half of its 0.5 s, the other is at 20
    // and the host has not moved.
    f.node->runAction(ActOn::create(other, MoveTo::create(0.5f, Vec2{40, 0})));
    f.h.advance(0.25);
    EXPECT_NEAR(other->getPositionX(), 20, 1e-3);
    EXPECT_FLOAT_EQ(f.node->getPositionX(), 0);

    other->removeFromParent();
    std::weak_ptr<Node> watch = other;
    other.reset();
    // The node dies at once although the action is still under way, so the action holds no owning
    // pointer to it.
    EXPECT_TRUE(watch.expired());
    f.h.advance(0.5);                             // runs out its time on nothing
    EXPECT_EQ(f.node->getNumberOfRunningActions(), 0u);
}

TEST(EngineActions, AnActionRunningElsewhereIsCopied)
{
    Fixture f;
    auto other = Node::create<Node>();
    f.scene->addChild(other);
    // One object is started on two nodes. The second start must yield a separate action that keeps
    // the tag, so both nodes travel the full 10 instead of sharing one progress.
    auto move = MoveBy::create(0.5f, Vec2{10, 0});
    move->setTag(3);
    auto first = f.node->runAction(move);
    auto second = other->runAction(move);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->getTag(), 3);
    f.h.advance(0.5);
    EXPECT_FLOAT_EQ(f.node->getPositionX(), 10);
    EXPECT_FLOAT_EQ(other->getPositionX(), 10);
}

TEST(EngineActions, EasesStartAtZeroAndEndAtOne)
{
    // The loop relies on the eases being numbered without gaps from 0 and on BounceInOut being the
    // last one; an ease added after it would go unchecked.
    for (int e = 0; e <= static_cast<int>(Ease::BounceInOut); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_NEAR(EaseAction::apply(ease, 0), 0, 1e-3) << e;
        EXPECT_NEAR(EaseAction::apply(ease, 1), 1, 1e-3) << e;
    }
    EXPECT_LT(EaseAction::apply(Ease::BackIn, 0.2f), 0);            // pulls back first
    EXPECT_GT(EaseAction::apply(Ease::BackOut, 0.8f), 1);           // overshoots
    // At half time In is still behind a steady pace and Out is already ahead, which tells the two
    // apart even though their ends agree.
    EXPECT_LT(EaseAction::apply(Ease::In, 0.5f), 0.5f);
    EXPECT_GT(EaseAction::apply(Ease::Out, 0.5f), 0.5f);
    EXPECT_NEAR(EaseAction::apply(Ease::InOut, 0.5f), 0.5f, 1e-6);
}
