// What every skill of the registry keeps, whatever class an id plays: with 0, 1,
// 3 or 8 targets, at each fight speed, for an actor on the left, on the right and
// revolted, the step completes within a bound, every effect list plays exactly
// once, the actor ends at rest and nothing the skill made stays behind. A class
// registered later is checked here by its ids without a new line; the classes
// that no id selects, by their names.
#include "app/battle/support/BattleWorld.h"
#include "app/battle/support/FightEvents.h"
#include "app/skills/SkillRegistry.h"
#include "engine/actions/Call.h"

#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace {

using battletest::effects;
using battletest::heroRecord;
using battletest::standInPoint;
using Kind = FightEvent::Kind;

struct ActorCase {
    const char* name;
    const char* slot;
    bool revolt;
};
constexpr ActorCase kActors[]{{"left", "l1", false}, {"right", "r2", false}, {"revolt", "l1", true}};

class SkillInvariantsTest : public battletest::BattleWorld, public ::testing::WithParamInterface<std::string> {
protected:
    // The actor and `count` targets, each with a list of its own. A revolted actor
    // strikes its own side first, as a turned combatant does.
    void stand(const ActorCase& who, int count)
    {
        m_actor = field().place(heroRecord(who.slot), who.slot[0] == 'r', standInPoint(who.slot), 1);
        m_actor->doData.revolt = who.revolt;
        m_actor->doef = effects(Json::parse(R"([["sub", -3]])"));
        const char own = who.slot[0], other = own == 'l' ? 'r' : 'l';
        std::vector<std::string> slots;
        for (const char side : who.revolt ? std::vector<char>{own, other} : std::vector<char>{other})
            for (int n = 1; n <= 8; ++n)
                if (const std::string no = std::string(1, side) + std::to_string(n); no != who.slot)
                    slots.push_back(no);
        m_targets.clear();
        for (int i = 0; i < count; ++i) {
            const std::string& no = slots[static_cast<std::size_t>(i)];
            auto target = field().place(heroRecord(no), no[0] == 'r', standInPoint(no), 1);
            target->efTab = effects(Json::parse(R"([["sub", -5]])"));
            m_targets.push_back(target);
        }
    }

    std::shared_ptr<HeroShadowView> m_actor;
    std::vector<std::shared_ptr<HeroShadowView>> m_targets;
};

TEST_P(SkillInvariantsTest, EveryStepEndsAtRestWithEachListPlayedOnce)
{
    // An id of the table, or the name of a class that no id selects.
    const std::string param = GetParam();
    const bool byName = !std::isdigit(static_cast<unsigned char>(param[0]));
    const int id = byName ? 0 : std::stoi(param);
    battletest::FightEvents events;
    for (const int count : {0, 1, 3, 8}) {
        for (const int speed : {1, 2, 3}) {
            for (const ActorCase& who : kActors) {
                field().clearCombatants();
                events.clear();
                gameSys().fightSpeed = speed;
                stand(who, count);
                const std::string name = (byName ? param : SkillRegistry::className(id)) + " " + std::to_string(count) +
                                         " targets, speed " + std::to_string(speed) + ", actor " + who.name;
                std::map<const HeroShadowView*, std::size_t> children;
                for (const auto& view : field().combatants())
                    children[view.get()] = view->getChildrenCount();
                const float faceScale = m_actor->getHeroSprite()->getScaleX();

                auto skill = byName ? SkillRegistry::shared().create(param, field().layerNode())
                                    : SkillRegistry::shared().create(id, field().layerNode());
                ASSERT_TRUE(skill) << name;
                bool done = false;
                skill->play(m_actor, m_targets, engine::Call::create([&done] { done = true; }));
                skill.reset();   // the skill lives as long as its actions
                ASSERT_TRUE(engine().runUntil([&] { return done; }, 12)) << name << ": the step never completed";
                engine().advance(2);   // reactions started by a call, sparkles and numbers that outlive the step

                std::map<std::string, int> consumed, shown;
                for (const FightEvent& e : events.all()) {
                    consumed[e.who] += e.kind == Kind::ListConsumed;
                    shown[e.who] += e.kind == Kind::PairShown;
                    EXPECT_NE(e.kind, Kind::Skip) << name << ": " << e.text;
                }
                for (const auto& view : field().combatants()) {
                    EXPECT_EQ(consumed[view->heroId()], 1) << name << ": the list of " << view->heroId();
                    EXPECT_EQ(shown[view->heroId()], 1) << name << ": the pair of " << view->heroId();
                    EXPECT_TRUE(view->efTab.empty() && view->doef.empty()) << name << ": " << view->heroId();
                    EXPECT_EQ(view->getChildrenCount(), children[view.get()])
                        << name << ": something the skill put on " << view->heroId() << " stayed";
                    EXPECT_EQ(view->getNumberOfRunningActions(), 0u) << name << ": " << view->heroId();
                }
                const engine::Vec2 rest = standInPoint(who.slot);
                EXPECT_NEAR(m_actor->getPositionX(), rest.x, 0.5) << name << ": the actor at rest";
                EXPECT_NEAR(m_actor->getPositionY(), rest.y, 0.5) << name << ": the actor at rest";
                EXPECT_NEAR(m_actor->getRotation(), 0, 0.5) << name;
                EXPECT_NEAR(m_actor->getScale(), m_actor->restScale(), 1e-3) << name;
                EXPECT_EQ(m_actor->getLocalZOrder(), 1) << name << ": the z-order put back";
                EXPECT_FLOAT_EQ(m_actor->getHeroSprite()->getScaleX(), faceScale) << name << ": the card face";
                EXPECT_EQ(field().layer().getChildrenCount(), 0u) << name << ": the skill layer is empty";
                EXPECT_EQ(field().field().getChildrenCount(), field().combatants().size() + 1)
                    << name << ": the field holds the cards and the marker only";
            }
        }
    }
}

std::vector<std::string> everyId()
{
    std::vector<std::string> ids;
    for (const int id : SkillRegistry::ids())
        ids.push_back(std::to_string(id));
    ids.emplace_back("9999");   // an id the table does not list
    for (const std::string& name : SkillRegistry::unselectedClasses())
        if (SkillRegistry::shared().has(name) && name != "SimpleSkill")   // it shows no effect on the targets
            ids.push_back(name);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(EveryRegistryId, SkillInvariantsTest, ::testing::ValuesIn(everyId()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return std::isdigit(static_cast<unsigned char>(info.param[0])) ? "id" + info.param : info.param;
                         });

}  // namespace
