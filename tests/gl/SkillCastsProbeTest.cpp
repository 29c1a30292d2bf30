// The barrage, dash and ram skills by the GL renderer with the build's stand-in
// art, caught mid-cast: a three-target barrage from each side, the charging bull
// and a comet in flight.
#include "ScreenProbe.h"
#include "app/battle/HeroShadowView.h"
#include "app/battle/support/StandInField.h"
#include "app/core/state/AppGlobals.h"
#include "app/skills/SkillRegistry.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

bool bright(Color4B c)
{
    return std::max({c.r, c.g, c.b}) > 120 && c.a > 0;
}

class SkillCastsProbe : public ScreenProbe {
protected:
    // Stands the actor and its targets, starts the skill and runs it until `ready` gives a node to look at.
    std::shared_ptr<Node> castUntil(battletest::StandInField& field, const std::string& actorSlot,
                                    const std::vector<std::string>& targetSlots, int id,
                                    const std::function<std::shared_ptr<Node>()>& ready)
    {
        gameSys().fightSpeed = 1;
        auto actor = field.place(battletest::heroRecord(actorSlot), actorSlot[0] == 'r',
                                 battletest::standInPoint(actorSlot), 1);
        std::vector<std::shared_ptr<HeroShadowView>> targets;
        for (const std::string& no : targetSlots)
            targets.push_back(field.place(battletest::heroRecord(no), no[0] == 'r', battletest::standInPoint(no), 1));
        m_actor = actor;
        m_skill = SkillRegistry::shared().create(id, field.layerNode());
        m_skill->play(actor, targets, nullptr);
        for (int frame = 0; frame < 600; ++frame) {
            if (auto node = ready())
                return node;
            harness().advance(1.0 / 60);
        }
        return nullptr;
    }
    static std::shared_ptr<Node> firstVisible(const std::vector<std::shared_ptr<Node>>& nodes)
    {
        for (const auto& node : nodes)
            if (node->getParent() && node->isVisible())
                return node;
        return nullptr;
    }

    std::shared_ptr<HeroShadowView> m_actor;
    std::shared_ptr<SkillModel> m_skill;
};

TEST_F(SkillCastsProbe, AThreeTargetBarrageFliesFromEachSide)
{
    struct Case {
        const char* actor;
        std::vector<std::string> targets;
        const char* png;
    };
    const std::vector<Case> cases{{"l1", {"r1", "r3", "r5"}, "skill_barrage_left_probe.png"},
                                  {"r1", {"l1", "l3", "l5"}, "skill_barrage_right_probe.png"}};
    for (const Case& c : cases) {
        battletest::StandInField field(scene());
        std::vector<std::shared_ptr<Node>> shots;
        const auto shot = castUntil(field, c.actor, c.targets, 2130, [&]() -> std::shared_ptr<Node> {
            if (shots.empty())
                for (const auto& child : field.layer().getChildren())
                    if (!child->isVisible())
                        shots.push_back(child);   // the shots are built hidden
            return firstVisible(shots);
        });
        ASSERT_TRUE(shot) << c.actor;
        harness().advance(0.05);
        const Image image = shoot(c.png, {0.1f, 0.1f, 0.1f, 1});
        int lit = 0;
        for (const auto& s : shots)
            if (s->getParent() && s->isVisible())
                lit += pixelsIn(image, *s, bright);
        EXPECT_GT(lit, 300) << c.actor << ": the star shots in flight";
        m_skill.reset();
        field.layer().removeAllChildren();
        field.clearCombatants();
    }
}

TEST_F(SkillCastsProbe, TheBullChargesAcrossTheField)
{
    battletest::StandInField field(scene());
    std::shared_ptr<Node> bull;
    const auto seen = castUntil(field, "l1", {"r1", "r3"}, 2040, [&]() -> std::shared_ptr<Node> {
        if (!bull)
            for (const auto& child : field.layer().getChildren())
                if (child->getLocalZOrder() == 100)
                    bull = child;
        return bull && bull->isVisible() ? bull : nullptr;
    });
    ASSERT_TRUE(seen);
    harness().advance(0.15);
    const Image image = shoot("skill_bull_probe.png", {0.1f, 0.1f, 0.1f, 1});
    ASSERT_TRUE(bull->getParent()) << "still on its way";
    EXPECT_GT(pixelsIn(image, *bull, bright), 2000) << "the bull";
}

TEST_F(SkillCastsProbe, ACometCrossesTheFieldAroundItsActor)
{
    battletest::StandInField field(scene());
    std::shared_ptr<Node> comet;
    const auto seen = castUntil(field, "l1", {"r1", "r2"}, 21, [&]() -> std::shared_ptr<Node> {
        if (!comet && m_actor)
            for (const auto& child : m_actor->getChildren())
                if (child->getAnchorPoint() == Vec2{0.6f, 0.5f} && !child->isVisible())
                    comet = child;
        return comet && comet->isVisible() ? comet : nullptr;
    });
    ASSERT_TRUE(seen);
    harness().advance(0.25);
    const Image image = shoot("skill_comet_probe.png", {0.1f, 0.1f, 0.1f, 1});
    ASSERT_TRUE(comet->getParent() && comet->isVisible()) << "mid-flight";
    EXPECT_GT(pixelsIn(image, *comet, bright), 3000) << "the comet";
}

}  // namespace
