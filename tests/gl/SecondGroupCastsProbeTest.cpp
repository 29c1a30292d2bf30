// The second group's standing ultimates by the GL renderer with the build's
// stand-in art: a carnelian orb landed beside its first target, and the tidal
// cast's projectiles falling on the enemy half from an actor on the right.
#include "ScreenProbe.h"
#include "app/battle/HeroShadowView.h"
#include "app/battle/support/StandInField.h"
#include "app/core/state/AppGlobals.h"
#include "app/skills/SkillRegistry.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// The stand-in orbs glow red and the projectiles yellow; the cards are blue and white.
bool warm(Color4B c)
{
    return c.r > 150 && c.r > c.b + 60;
}

class SecondGroupCastsProbe : public ScreenProbe {
protected:
    void SetUp() override
    {
        ScreenProbe::SetUp();
        gameSys().fightSpeed = 1;
    }
    // The actor and its targets on their stand-in slots; the skill started on them.
    void cast(battletest::StandInField& field, const std::string& actorSlot, const std::vector<std::string>& targetSlots,
              std::shared_ptr<SkillModel> skill)
    {
        auto actor = field.place(battletest::heroRecord(actorSlot), actorSlot[0] == 'r',
                                 battletest::standInPoint(actorSlot), 1);
        std::vector<std::shared_ptr<HeroShadowView>> targets;
        for (const std::string& no : targetSlots)
            targets.push_back(field.place(battletest::heroRecord(no), no[0] == 'r', battletest::standInPoint(no), 1));
        m_skill = std::move(skill);
        m_skill->play(actor, targets, nullptr);
    }
    // Steps frames until `ready` holds, for 10 s of game time at the most.
    bool until(const std::function<bool()>& ready)
    {
        for (int frame = 0; frame < 600; ++frame) {
            if (ready())
                return true;
            harness().advance(1.0 / 60);
        }
        return false;
    }

    std::shared_ptr<SkillModel> m_skill;
};

TEST_F(SecondGroupCastsProbe, ACarnelianOrbLandsBesideItsFirstTarget)
{
    battletest::StandInField field(scene());
    cast(field, "l1", {"r1", "r3"}, SkillRegistry::shared().create(3120, field.layerNode()));
    std::shared_ptr<Node> orb;
    for (const auto& child : field.layer().getChildren())
        if (child->getLocalZOrder() == 99 && !orb)
            orb = child;
    ASSERT_TRUE(orb);
    // The first copy ends its fall 100 px right of r1 (533, 509), its anchor 230 px above it.
    ASSERT_TRUE(until([&] { return orb->getPositionY() <= 509 + 230 + 0.01f; }));
    EXPECT_NEAR(orb->getPositionX(), 633, 0.01);
    const Image image = shoot("skill_carnelian_orb_probe.png", {0.1f, 0.1f, 0.1f, 1});
    EXPECT_GT(pixelsIn(image, *orb, warm), 2000) << "the landed orb";
    const Rect box = orb->getParent()->getNodeToWorldTransform().apply(orb->getBoundingBox());
    EXPECT_GT(box.minX(), 375) << "on the enemy half";
}

TEST_F(SecondGroupCastsProbe, TidalProjectilesFallOnTheLeftFromAnActorOnTheRight)
{
    battletest::StandInField field(scene());
    cast(field, "r2", {"l1", "l3"}, SkillRegistry::shared().create(std::string("TidalSkill"), field.layerNode()));
    std::vector<std::shared_ptr<Node>> projectiles, impacts;
    for (const auto& stage : field.layer().getChildren())
        for (const auto& child : stage->getChildren()) {
            if (child->getRotation() == -30)
                projectiles.push_back(child);
            if (child->getPositionX() == 590)
                impacts.push_back(child);
        }
    ASSERT_EQ(projectiles.size(), 3u);
    ASSERT_EQ(impacts.size(), 3u);
    // The third shows at 9u, while the first one's impact plays.
    ASSERT_TRUE(until([&] { return projectiles[2]->isVisible(); }));
    harness().advance(0.05);
    const Image image = shoot("skill_tidal_right_probe.png", {0.1f, 0.1f, 0.1f, 1});
    const auto boxOf = [](const Node& node) {
        return node.getParent()->getNodeToWorldTransform().apply(node.getBoundingBox());
    };
    ASSERT_TRUE(impacts[0]->getParent());
    EXPECT_GT(pixelsIn(image, *impacts[0], warm), 500) << "the first impact";
    EXPECT_LT(boxOf(*impacts[0]).maxX(), 375) << "on the enemy half, on the left";
    int flying = 0;
    for (const auto& p : projectiles) {
        ASSERT_TRUE(p->getParent());
        EXPECT_TRUE(p->isFlippedX()) << "flipped back on top of the mirror";
        flying += pixelsIn(image, *p, warm);
    }
    EXPECT_GT(flying, 500) << "the projectiles";
    EXPECT_GT(boxOf(*projectiles[2]).midX(), boxOf(*impacts[2]).midX()) << "coming in from the right";
}

}  // namespace
