/*
 * Tests the base of the battle skills on a headless field by stepping the clock and comparing
 * times, positions and child nodes. MarkSkill stands in for a real skill: its attack notes its
 * start and then waits, so what SkillModel puts before and after it can be measured. Most tests
 * place an actor, fill in its record or effect lists, call play with a done action that notes the
 * time, and advance the engine by known amounts. Others build a single action and run it on the
 * actor. The event log shows which effect lists were consumed and which numbers, sounds and skills
 * were reported.
 */
#include "app/battle/HeroShadowView.h"
#include "app/battle/SimpleSkill.h"
#include "app/battle/SkillModel.h"
#include "app/battle/support/BattleWorld.h"
#include "app/battle/support/FightEvents.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Runtime.h"
#include "engine/label/CharMapLabel.h"

#include <cmath>
#include <tuple>

namespace {

using battletest::effects;
using battletest::heroRecord;
using Kind = FightEvent::Kind;

constexpr double kFrame = 1.0 / 60;

// The engine's game time, in the same seconds as advance takes. It does not run faster with
// fightSpeed; the speed shortens the fight's durations instead.
double now()
{
    return engine::Runtime::instance()->getGameTime();
}

// A skill whose attack is a mark of when it starts, then a pause.
class MarkSkill : public SkillModel {
public:
    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "MarkSkill"; }
    [[nodiscard]] bool needsTarget() const override { return m_needsTarget; }
    ActionPtr attackActions(const Combatant&, const Targets&) override
    {
        // Counted before the early return, so it tells how often the attack was asked for, even
        // when the answer is nothing.
        ++calls;
        if (m_nothing)
            return nullptr;
        // The call keeps a bare this, so the skill has to live until its tree has run. The pause
        // is 0.3 s at every fight speed, as it does not go through T.
        return engine::Sequence::create(
            {engine::Call::create([this] { startedAt = now(); }), engine::Delay::create(0.3f)});
    }

    // -1 stands for not started yet.
    double startedAt = -1;
    int calls = 0;
    bool m_needsTarget = false;
    bool m_nothing = false;
};

class SkillModelTest : public battletest::BattleWorld {
protected:
    std::shared_ptr<HeroShadowView> place(HeroRecord record, engine::Vec2 at = {217, 509}, int z = 3)
    {
        // The side comes from the first letter of the slot, "r1" being right; a record without a
        // slot counts as right too.
        return field().place(record, !record.no || (*record.no)[0] == 'r', at, z);
    }
    template <class T = MarkSkill>
    std::shared_ptr<T> skill()
    {
        return std::make_shared<T>(field().layerNode());
    }
    // Looks through direct children and returns the first with this z, which is how the tests tell
    // the unnamed parts apart. The pointer owns nothing, so look the child up again after
    // advancing, when it may have been removed.
    engine::Node* child(const engine::Node& node, int z)
    {
        for (const auto& c : node.getChildren())
            if (c->getLocalZOrder() == z)
                return c.get();
        return nullptr;
    }
    // A done action that notes when it runs.
    std::shared_ptr<engine::FiniteTimeAction> doneAt(double& at)
    {
        // Keeps a reference, so the double must outlive the action.
        return engine::Call::create([&at] { at = now(); });
    }

    battletest::FightEvents log;
};

// A record that can show a banner: it has an attack name, and sort is the quality that picks the
// auras. The tests also set doData.atk_s to 1 on the actor.
HeroRecord special(int sort)
{
    HeroRecord record = heroRecord("l1");
    record.attack_name = "烈焰斩";
    record.sort = sort;
    return record;
}

TEST_F(SkillModelTest, ASpecialSkillWaitsForItsBannerAndTheAuraFollowsQuality)
{
    // At speed 2 a fight duration T(x) lasts x / 2 seconds, so T(0.54) is 0.27 s and T(1) is 0.5
    // s.
    gameSys().fightSpeed = 2;
    struct Case {
        int sort;
        bool aura;
    };
    // Quality 1 gives the front aura alone, 4 the front and the back one, and 7 neither, while the
    // banner comes in all three cases.
    for (const Case& c : {Case{1, true}, Case{4, true}, Case{7, false}}) {
        SCOPED_TRACE(c.sort);
        auto actor = place(special(c.sort));
        actor->doData.atk_s = 1;
        auto s = skill();
        double done = -1;
        const double start = now();
        s->play(actor, {}, doneAt(done));
        EXPECT_EQ(child(*actor, 200) != nullptr, c.aura) << "the front aura";
        EXPECT_EQ(child(*actor, -2) != nullptr, c.aura && c.sort >= 3) << "the back aura";
        engine::Node* banner = child(*actor, 205);
        ASSERT_NE(banner, nullptr);
        EXPECT_FALSE(banner->isVisible());
        // The extra frame lets an event due at 0.27 s fire even if it falls on the tick just after
        // it.
        engine().advance(0.27 + kFrame);
        EXPECT_NEAR(s->startedAt - start, 0.27, 1.5 * kFrame) << "T(0.54) at speed 2";
        EXPECT_TRUE(banner->isVisible());
        EXPECT_GT(actor->getHeroSprite()->getScaleX(), 1.0f) << "the pulse runs";
        engine().advance(0.3);
        // 0.27 s of banner wait plus the attack's plain 0.3 s; done does not wait for the banner
        // to go.
        EXPECT_NEAR(done - start, 0.57, 1.5 * kFrame) << "the step goes on when the main sequence ends";
        // The banner appears at 0.27 s and stays 0.5 s, until 0.77 s. This brings the clock to
        // about 0.737 s, just before that, and the next three frames take it to about 0.787 s,
        // just after.
        engine().advance(0.5 - 0.3 - 3 * kFrame);
        EXPECT_NE(child(*actor, 205), nullptr) << "the banner stays T(1)";
        engine().advance(3 * kFrame);
        EXPECT_EQ(child(*actor, 205), nullptr);
        engine().advance(2);
        EXPECT_NEAR(actor->getHeroSprite()->getScaleX(), 1.0f, 1e-3) << "the pulse ends where it began";
        actor->removeFromParent();
    }
}

TEST_F(SkillModelTest, AnEmptyAttackNameIsAnOrdinarySkill)
{
    HeroRecord record = special(2);
    // Quality and atk_s stay set, so the empty name alone must do away with banner, aura and wait.
    record.attack_name.clear();
    auto actor = place(record);
    actor->doData.atk_s = 1;
    auto s = skill();
    double done = -1;
    const double start = now();
    s->play(actor, {}, doneAt(done));
    EXPECT_EQ(child(*actor, 205), nullptr);
    EXPECT_EQ(child(*actor, 200), nullptr);
    engine().advance(kFrame);
    EXPECT_NEAR(s->startedAt - start, 0, 1.5 * kFrame);
}

TEST_F(SkillModelTest, AnAttackOfNothingRunsDoneAtOnceAndPutsTheZBack)
{
    auto actor = place(heroRecord("l2"), {217, 509}, 5);
    auto s = skill();
    // attackActions now returns null, which play has to take as an attack of no length: done still
    // runs and both log lines still come.
    s->m_nothing = true;
    double done = -1;
    actor->setLocalZOrder(5);
    s->skillId = 42;
    const double start = now();
    s->play(actor, {}, doneAt(done));
    engine().advance(kFrame);
    EXPECT_NEAR(done - start, 0, 1.5 * kFrame);
    EXPECT_EQ(actor->getLocalZOrder(), 5);
    EXPECT_EQ(log.lines({Kind::SkillStarted, Kind::SkillDone}),
              (std::vector<std::string>{"start 42 MarkSkill", "done 42 MarkSkill"}));
}

TEST_F(SkillModelTest, DoEfActionShowsTheActorsEffectsOnce)
{
    auto actor = place(heroRecord("l1"));
    auto s = skill();
    auto mark = [] { return engine::Delay::create(0.5f); };
    EXPECT_FLOAT_EQ(s->doEfAction(*actor, mark())->getDuration(), 0.5f) << "without doef: the action alone";
    // The list is emptied while the action is built, not when it runs, so it has to be filled
    // again for each call. The showing takes 0.4 s, the optional pause 0.2 s and the mark 0.5 s.
    actor->doef = effects(Json::parse(R"([["sub", -3]])"));
    EXPECT_FLOAT_EQ(s->doEfAction(*actor, mark(), 0)->getDuration(), 0.4f + 0.5f) << "delay 0: no pause";
    EXPECT_TRUE(actor->doef.empty());
    actor->doef = effects(Json::parse(R"([["sub", -3]])"));
    EXPECT_FLOAT_EQ(s->doEfAction(*actor, mark())->getDuration(), 0.4f + 0.2f + 0.5f) << "with the pause of 0.2 s plain";
    actor->efTab = effects(Json::parse(R"([["sub", -3]])"));
    auto once = s->efAction(*actor);
    EXPECT_TRUE(actor->efTab.empty());
    EXPECT_FLOAT_EQ(s->efAction(*actor)->getDuration(), 0) << "the second gives the empty answer";
    // Five calls but three lines: a call that finds its list empty consumes nothing and logs
    // nothing.
    EXPECT_EQ(log.lines({Kind::ListConsumed}),
              (std::vector<std::string>{"consumed doEfAction", "consumed doEfAction", "consumed efAction"}));
}

TEST_F(SkillModelTest, TheDashPointFacesTheNearestTargetAndMirrorsUnderRevolt)
{
    auto actor = place(heroRecord("l1"), {217, 509});
    const std::vector<std::shared_ptr<HeroShadowView>> targets{place(heroRecord("r1"), {533, 400}),
                                                               place(heroRecord("r2"), {533, 600}),
                                                               place(heroRecord("r3"), {670, 509})};
    auto s = skill();
    // The x is the actor's own plus 60, 217 + 60 = 277, and the y is that of the target with the
    // smallest x. Two share x 533, and the first listed, at y 400, wins. Without targets the y is
    // 0.
    EXPECT_EQ(s->doSpriteMoveAniPos(*actor, targets), (engine::Vec2{277, 400}));
    EXPECT_EQ(s->doSpriteMoveAniPos(*actor, {}), (engine::Vec2{277, 0}));
    // From the right the step goes the other way, 670 - 60 = 610.
    EXPECT_EQ(s->doSpriteMoveAniPos(*targets[2], targets), (engine::Vec2{610, 509})) << "the right side: largest x";

    actor->doData.revolt = true;
    const engine::Vec2 point = s->doSpriteMoveAniPos(*actor, targets);
    // Under revolt the point is mirrored on a width of 750: 750 - 277 = 473. The y now comes from
    // the target with the largest x, the one at 670.
    EXPECT_EQ(point, (engine::Vec2{473, 509})) << "it faces right now: the largest x";
    // The end move is expected to bring the face back to this value, so it is noted before the
    // dash mirrors it; play, not called here, is not there to do it.
    actor->heroScaleX = actor->getHeroSprite()->getScaleX();
    actor->runAction(s->doSpriteMoveAction(*actor, point));
    engine().advance(1);
    EXPECT_EQ(actor->getPosition(), point);
    EXPECT_LT(actor->getHeroSprite()->getScaleX(), 0) << "the face is mirrored";
    actor->runAction(s->doSpriteEndMoveAction(*actor, {217, 509}));
    engine().advance(1);
    EXPECT_FLOAT_EQ(actor->getHeroSprite()->getScaleX(), actor->heroScaleX);
    EXPECT_NEAR(actor->getScale(), 1, 1e-4);
}

TEST_F(SkillModelTest, BossRaidNumbersNeedALayer)
{
    auto s = skill();
    auto boss = engine::Node::create<engine::Node>();
    boss->setContentSize({100, 80});
    boss->setPosition(300, 300);
    field().layer().addChild(boss);
    double done = -1;
    s->playOnWB({}, {boss}, doneAt(done), {120, 80});
    engine().advance(kFrame);
    EXPECT_GE(done, 0) << "an attack of nothing: done at once";
    s->displaySubBlood(*boss, 3);
    // The number just shown is the layer's last child. An index past the end of the list {120, 80}
    // shows 0 and must not read beyond it.
    const auto label = std::dynamic_pointer_cast<engine::CharMapLabel>(field().layer().getChildren().back());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "0") << "no entry at index 3";
    s->displaySubBlood(*boss);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::CharMapLabel>(field().layer().getChildren().back())->getString(), "80");

    // A skill built without a layer has nowhere to run actions, so playOnWB drops the done action
    // and displaySubBlood does nothing.
    auto orphan = std::make_shared<MarkSkill>(std::shared_ptr<engine::Node>{});
    double never = -1;
    orphan->playOnWB({}, {}, doneAt(never), {1});
    orphan->displaySubBlood(*boss);
    engine().advance(0.5);
    EXPECT_LT(never, 0) << "without a layer nothing runs";
    // The scale is empty until somebody sets it, which keeps unset apart from any real scale.
    EXPECT_FALSE(orphan->getBossOriginScale());
    orphan->setBossOriginScale(1.5f);
    EXPECT_EQ(orphan->getBossOriginScale(), 1.5f);
}

TEST_F(SkillModelTest, AnActorHitMidRecoilActsFromItsSlot)
{
    auto actor = place(heroRecord("l1"), {217, 509}, 3);
    actor->runAction(actor->injuredAction());
    engine().advance(0.1);
    // Proves the actor is in mid-recoil, where its z is lowered to -1. Play must return it to the
    // z 3 it was placed with, not to the -1 it finds.
    ASSERT_EQ(actor->getLocalZOrder(), -1);
    auto s = skill();
    double done = -1;
    s->play(actor, {}, doneAt(done));
    engine().advance(1);
    EXPECT_GE(done, 0);
    EXPECT_EQ(actor->getPosition(), (engine::Vec2{217, 509}));
    EXPECT_FLOAT_EQ(actor->getRotation(), 0);
    EXPECT_FLOAT_EQ(actor->getScale(), actor->restScale());
    EXPECT_EQ(actor->getLocalZOrder(), 3);
}

TEST_F(SkillModelTest, AClassThatNeedsATargetPlaysOnlyTheActorPartWithoutOne)
{
    auto actor = place(heroRecord("l1"), {217, 509}, 3);
    actor->doef = effects(Json::parse(R"([["add", 5]])"));
    auto s = skill();
    s->m_needsTarget = true;
    double done = -1;
    s->play(actor, {}, doneAt(done));
    // The actor's part still runs in full: it grows to 1.2, shows its own heal of 5, shrinks back
    // and then runs done.
    EXPECT_EQ(s->calls, 0) << "the attack is never asked for";
    engine().advance(0.25);
    EXPECT_NEAR(actor->getScale(), 1.2, 1e-3) << "the begin scale";
    engine().advance(1);
    EXPECT_GE(done, 0);
    EXPECT_NEAR(actor->getScale(), 1, 1e-3);
    EXPECT_EQ(log.lines({Kind::Number}), (std::vector<std::string>{"number :5 fight/num_fight_2.png"}));

    auto simple = skill<SimpleSkill>();
    double simpleDone = -1;
    simple->play(actor, {}, doneAt(simpleDone));
    engine().advance(1);
    EXPECT_GE(simpleDone, 0) << "SimpleSkill reads its first target";
}

TEST_F(SkillModelTest, SimpleSkillFliesToTheTargetAndBack)
{
    auto actor = place(heroRecord("l1"), {217, 509}, 3);
    auto target = place(heroRecord("r1"), {533, 509});
    actor->doef = effects(Json::parse(R"([["rage", 2]])"));
    auto s = skill<SimpleSkill>();
    // The turn of the orbit depends on the side, -40 for a left actor and 40 for a right one.
    EXPECT_EQ(s->getAttackNoneParamter(*actor).orbitRotateZ, -40) << "the slot id names no pair";
    EXPECT_EQ(s->getAttackNoneParamter(*target).orbitRotateZ, 40);
    double done = -1;
    s->play(actor, {target}, doneAt(done));
    engine().advance(0.6);
    EXPECT_GT(actor->getPositionX(), 300) << "on its way";
    engine().advance(2);
    EXPECT_GE(done, 0);
    EXPECT_NEAR(actor->getPositionX(), 217, 1e-3);
    EXPECT_NEAR(actor->getRotation(), 0, 1e-3);
    EXPECT_EQ(actor->getLocalZOrder(), 3);
}

}  // namespace

namespace {

TEST_F(SkillModelTest, TheBeginActionRaisesScalesAndTurnsBySide)
{
    gameSys().fightSpeed = 2;
    // The turn leans each side its own way, -16 for the left and 16 for the right.
    for (const auto& [no, at, turn] : {std::tuple{"l1", engine::Vec2{217, 509}, -16.0f},
                                       std::tuple{"r1", engine::Vec2{533, 509}, 16.0f}}) {
        auto actor = place(heroRecord(no), at, 3);
        auto s = skill();
        // Raising the z happens while the pair is built, before either action runs. Both are then
        // started together, each T(0.2) long, 0.1 s at speed 2.
        auto [scale, rotation] = s->getBeginAction(*actor);
        EXPECT_EQ(actor->getLocalZOrder(), SkillModel::MAX_POS_Z) << "at once";
        EXPECT_FLOAT_EQ(scale->getDuration(), 0.1f);
        actor->runAction(scale);
        actor->runAction(rotation);
        engine().advance(0.12);
        EXPECT_NEAR(actor->getScale(), 1.2, 1e-4);
        EXPECT_NEAR(actor->getRotation(), turn, 1e-3);
        actor->removeFromParent();
    }
}

TEST_F(SkillModelTest, TheCustomBaseDiscTurnsAThirdEachFightSecond)
{
    gameSys().fightSpeed = 2;
    auto actor = place(heroRecord("l1"));
    auto s = skill();
    actor->runAction(s->getCustom2BeginEffectAction(*actor, true));
    engine::Node* disc = child(*actor, -1);
    ASSERT_NE(disc, nullptr);
    EXPECT_FALSE(disc->isVisible());
    engine().advance(0.1);
    EXPECT_TRUE(disc->isVisible());
    const float from = disc->getRotation();
    engine().advance(0.1);
    // 120 degrees in 0.5 s is 240 a second, so 0.1 s gives 24. The angle is measured from a point
    // after the disc appears, which leaves its start out of the sum.
    EXPECT_NEAR(disc->getRotation() - from, 24, 1) << "120 every T(1), 0.5 s at speed 2, while the burst plays";
    engine().advance(0.3);
    EXPECT_EQ(child(*actor, -1), nullptr) << "it fades and goes after the burst";
}

}  // namespace

namespace {

TEST_F(SkillModelTest, FightSoundsAreLogged)
{
    (void)FightEventLog::playSound("sound/hit_1.mp3");
    EXPECT_EQ(log.lines({Kind::Sound}), (std::vector<std::string>{"sound sound/hit_1.mp3"}));
}

}  // namespace

namespace {

TEST_F(SkillModelTest, ASkillLivesAsLongAsItsActions)
{
    auto actor = place(heroRecord("l1"));
    auto s = skill();
    const std::weak_ptr<SkillModel> weak = s;
    double done = -1;
    s->play(actor, {}, doneAt(done));
    // Drops the test's own reference, so from here the running actions alone keep the skill alive.
    // If they did not, the calls holding a bare this would reach a dead skill; if they kept it
    // after done, it would leak.
    s.reset();
    EXPECT_FALSE(weak.expired()) << "its tree holds it";
    engine().advance(1);
    EXPECT_GE(done, 0);
    EXPECT_TRUE(weak.expired()) << "and lets it go when done";
}

TEST_F(SkillModelTest, TheCutInPanelFadesInAndGoes)
{
    HeroRecord record = special(3);
    auto actor = place(record, {533, 509});
    auto s = skill();
    const size_t before = field().layer().getChildren().size();
    actor->runAction(s->createSuperSkill(*actor));
    ASSERT_EQ(field().layer().getChildren().size(), before + 1);
    // A shared pointer of our own keeps the panel alive after the layer lets it go, so its parent
    // can still be asked for.
    const auto panel = field().layer().getChildren().back();
    EXPECT_EQ(panel->getOpacity(), 0);
    // 0.25 s is past the fade-in of 0.2 s and inside the hold; another 0.7 s makes 0.95 s, past
    // the whole 0.9 s.
    engine().advance(0.25);
    EXPECT_EQ(panel->getOpacity(), 255);
    engine().advance(0.7);
    EXPECT_EQ(panel->getParent(), nullptr) << "gone after T(0.2) + T(0.5) + T(0.2)";
}

}  // namespace
