/*
 * Plays a handful of strike skills by id and checks when their sounds, beats and effects come,
 * mostly measured from the sound of the strike, and what they do to the cards and the field on the
 * way. A test first calls stand, which places the actor and the targets that are then handed to
 * the skill. It either runs the skill to its end with play or starts it by hand and advances the
 * engine to the moment it wants to look at. Recorded events carry their game time, so most timing
 * is checked afterwards, within a few sixtieths of a second.
 */
#include "app/battle/support/BattleWorld.h"
#include "app/battle/support/FightEvents.h"
#include "app/skills/SkillRegistry.h"
#include "engine/actions/Call.h"
#include "engine/core/Runtime.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using battletest::effects;
using battletest::heroRecord;
using battletest::standInPoint;
using Kind = FightEvent::Kind;

class StrikeSkillsTest : public battletest::BattleWorld {
protected:
    // An actor on `actorSlot` and `count` targets on the other side, each with one effect.
    void stand(const std::string& actorSlot, int count)
    {
        // Slot names begin with the side, so "l1" stands on the left and its targets become r1, r2
        // and so on. The field itself is not emptied here; a test that stands twice has to clear
        // the combatants first.
        m_actor = field().place(heroRecord(actorSlot), actorSlot[0] == 'r', standInPoint(actorSlot), 1);
        m_actor->doef = effects(Json::parse(R"([["sub", -3]])"));
        const char side = actorSlot[0] == 'l' ? 'r' : 'l';
        m_targets.clear();
        for (int i = 1; i <= count; ++i) {
            const std::string no = std::string(1, side) + std::to_string(i);
            auto target = field().place(heroRecord(no), side == 'r', standInPoint(no), 1);
            target->efTab = effects(Json::parse(R"([["sub", -5]])"));
            m_targets.push_back(target);
        }
    }
    // Plays the skill of the id to its end; its length in game seconds, or -1 when it did not end.
    double play(int id, double bound = 10)
    {
        m_skill = SkillRegistry::shared().create(id, field().layerNode());
        bool done = false;
        const double begin = now();
        m_skill->play(m_actor, m_targets, engine::Call::create([&done] { done = true; }));
        // A skill that does not finish within the bound gives -1, which is why callers assert a
        // length of at least 0 before they read any times.
        if (!engine().runUntil([&] { return done; }, bound))
            return -1;
        return now() - begin;
    }
    static double now() { return engine::Runtime::instance()->getGameTime(); }
    // The text is matched against both the event's text and its combatant, so the same call finds
    // a sound by its path and a pair by its hero id. No match gives -1.
    double firstTime(Kind kind, const std::string& text) const
    {
        for (const FightEvent& e : m_events.all())
            if (e.kind == kind && (e.text == text || e.who == text))
                return e.time;
        return -1;
    }

    battletest::FightEvents m_events;
    std::shared_ptr<HeroShadowView> m_actor;
    std::vector<std::shared_ptr<HeroShadowView>> m_targets;
    std::shared_ptr<SkillModel> m_skill;
};

TEST_F(StrikeSkillsTest, MagicKillShowsEffectsAfterTheDipAndClosesInsideTheStrike)
{
    stand("l1", 3);
    ASSERT_GE(play(8), 0);
    const double strike = firstTime(Kind::Sound, "sound/shandian.mp3");
    ASSERT_GE(strike, 0);
    // The pairs of all three targets are due together, 0.38 s after the strike, with about 0.042 s
    // of slack either way.
    for (const auto& target : m_targets)
        EXPECT_NEAR(firstTime(Kind::PairShown, target->heroId()) - strike, 0.38, 2.5 / 60) << target->heroId();
    // The actor's own pair is due 0.08 s ahead of those of its targets.
    EXPECT_NEAR(firstTime(Kind::PairShown, "l1") - strike, 0.3, 2.5 / 60);
}

TEST_F(StrikeSkillsTest, ThunderStrikeBeatsEveryTargetFiveTimesBeforeItsEffects)
{
    for (const int speed : {1, 2}) {
        // The second round starts from an empty field and an empty log, or the sounds of speed 1
        // would be counted again at speed 2.
        field().clearCombatants();
        m_events.clear();
        gameSys().fightSpeed = speed;
        stand("l1", 2);
        ASSERT_GE(play(1020), 0);
        EXPECT_EQ(m_events.lines({Kind::Sound}).size(), 1u + 2 * 5 + 0) << "the cast sound and five hits each";
        // Overwritten by each hit, so it ends up as the last hit on either target; the first
        // target's pair has to wait for the hits on the second one too.
        double lastHit = -1;
        for (const FightEvent& e : m_events.all())
            if (e.kind == Kind::Sound && e.text == "sound/shouji2.mp3")
                lastHit = e.time;
        EXPECT_GT(firstTime(Kind::PairShown, "r1"), lastHit);
        EXPECT_NEAR(m_targets[0]->getScale(), 1, 1e-3) << "every recoil shrinks and comes back";
    }
}

TEST_F(StrikeSkillsTest, DeathSkillStandsItsBeamBehindTheTargetAndShowsTheEffectsLate)
{
    stand("l1", 1);
    m_targets[0]->setContentSize({150, 200});
    m_skill = SkillRegistry::shared().create(4060, field().layerNode());
    // Started by hand and without a completion call, because the beam and the darkening are looked
    // for before any time has passed: both must be on the field when play returns.
    m_skill->play(m_actor, m_targets, nullptr);
    engine::Node* beam = nullptr;
    // The beam has no name to search by, so it is recognised by its vertical scale of 9, and the
    // darkening further down by its z-order of -2.
    for (const auto& child : field().field().getChildren())
        if (std::abs(child->getScaleY() - 9) < 1e-3)
            beam = child.get();
    ASSERT_NE(beam, nullptr);
    EXPECT_NEAR(beam->getPosition().y - m_targets[0]->getPosition().y, 675, 1e-3);
    EXPECT_EQ(beam->getLocalZOrder(), m_targets[0]->getLocalZOrder() - 1);
    // The darkening: as wide as the screen, behind the cards, its centre on the screen's centre.
    engine::Node* dark = nullptr;
    for (const auto& child : field().field().getChildren())
        if (child->getLocalZOrder() == -2)
            dark = child.get();
    ASSERT_NE(dark, nullptr);
    EXPECT_NEAR(dark->getContentSize().width * dark->getScaleX(), 750, 1e-3);
    EXPECT_NEAR(dark->getScaleY(), dark->getScaleX(), 1e-6) << "scaled uniformly";
    // The darkening's position is relative to the field, while the screen's centre, 375 by 667, is
    // a world point, so it is converted before comparing.
    const engine::Vec2 centre = field().field().convertToWorldSpace(dark->getPosition());
    EXPECT_NEAR(centre.x, 375, 1e-3);
    EXPECT_NEAR(centre.y, 667, 1e-3);
    // Well past the pair, which is due 1.475 s after the strike, so the clean-up can be checked as
    // well.
    engine().advance(5);
    const double strike = firstTime(Kind::Sound, "sound/shandian.mp3");
    // T(1.2), one beat (the 5-frame flash at T(0.035) outlasts the recoil), T(0.1).
    EXPECT_NEAR(firstTime(Kind::PairShown, "r1") - strike, 1.2 + 5 * 0.035 + 0.1, 2.5 / 60);
    // What remains is the two cards and the field's marker.
    EXPECT_EQ(field().field().getChildrenCount(), 3u) << "the darkening and the beam are gone";
}

TEST_F(StrikeSkillsTest, BasicSkillOnTheRightLungesLeftAndShowsEveryTarget)
{
    stand("r1", 2);
    m_skill = SkillRegistry::shared().create(1, field().layerNode());
    EXPECT_STREQ(m_skill->className(), "BasicSkill");
    // Taken before play, since the lunge is measured as a distance from the resting place.
    const float restX = m_actor->getPosition().x;
    const int restZ = m_actor->getLocalZOrder();
    m_skill->play(m_actor, m_targets, nullptr);
    engine().advance(0.1);
    EXPECT_NEAR(m_actor->getRotation(), -8, 0.5);
    EXPECT_NEAR(m_actor->getPosition().x, restX - 30, 1);
    EXPECT_EQ(m_actor->getLocalZOrder(), restZ) << "no z raise";
    EXPECT_NEAR(m_actor->getScale(), 0.95f, 0.01) << "no begin scale";
    // Now 0.25 s into the skill, when the push on the targets shows; the second target is checked
    // so that a push on the first alone would not pass.
    engine().advance(0.15);
    EXPECT_LT(m_targets[1]->getPosition().x, standInPoint("l2").x) << "the target is pushed left too";
    engine().advance(1);
    // One list for the actor and one for each of the two targets.
    EXPECT_EQ(m_events.lines({Kind::ListConsumed}).size(), 3u);
}

TEST_F(StrikeSkillsTest, AddBloodSkillScalesBackTheMomentTheSparklesAreGone)
{
    stand("l1", 1);
    m_actor->doef.clear();
    m_targets[0]->efTab.clear();   // an instant effect part, so the sparkle alone sets the length
    // The five parts add up to 2.0 s. A skill that never ends gives -1 and fails the same
    // comparison.
    const double length = play(3);
    // Begin scale T(0.2), flourish 6 x T(0.1), sparkle 6 x T(0.1), fade T(0.4), scale back T(0.2).
    EXPECT_NEAR(length, 0.2 + 0.6 + 0.6 + 0.4 + 0.2, 4.0 / 60);
}

}  // namespace
