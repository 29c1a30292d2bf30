// The barrage, dash and ram skills by the GL renderer with the build's stand-in
// art, caught mid-cast: a three-target barrage from each side, the charging bull
// and a comet in flight; the jasper burst from each side, a rain, the field
// darkened under a dim backdrop, the opal's particle field, and a travelling cast
// at its cast point from each side.
#include "ScreenProbe.h"
#include "app/battle/HeroShadowView.h"
#include "app/battle/support/StandInField.h"
#include "app/core/state/AppGlobals.h"
#include "app/skills/SkillRegistry.h"

#include <algorithm>
#include <cmath>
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

    // The stand-in effects glow red, gold and yellow; the cards are blue and white.
    static bool warm(Color4B c) { return c.r > 150 && c.r > c.b + 60; }
    // Warm pixels in a band of the shot's rows, left of the middle and right of it, inside the
    // backdrop's frame.
    static std::pair<int, int> litHalves(const Image& image, int fromY, int toY)
    {
        std::pair<int, int> lit{0, 0};
        for (int y = fromY; y < toY; ++y)
            for (int x = 60; x < kWidth - 60; ++x)
                if (warm(pixelFromBottom(image, x, y)))
                    ++(x < kWidth / 2 ? lit.first : lit.second);
        return lit;
    }
    // The mean of the channels over a box of the shot, in screen pixels from the bottom left.
    static double meanBrightness(const Image& image, int x0, int y0, int x1, int y1)
    {
        double sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Color4B c = pixelFromBottom(image, x, y);
                sum += (c.r + c.g + c.b) / 3.0;
            }
        return sum / ((x1 - x0) * (y1 - y0));
    }

    std::shared_ptr<HeroShadowView> m_actor;
    std::shared_ptr<SkillModel> m_skill;
};

TEST_F(SkillCastsProbe, TheJasperBurstFallsOnTheEnemyHalfFromEachSide)
{
    struct Case {
        const char* actor;
        std::vector<std::string> targets;
        const char* png;
    };
    const std::vector<Case> cases{{"l1", {"r1", "r3"}, "skill_jasper_left_probe.png"},
                                  {"r1", {"l1", "l3"}, "skill_jasper_right_probe.png"}};
    for (const Case& c : cases) {
        battletest::StandInField field(scene());
        // The flash shows on the stage when the main part starts; the burst follows 2u later.
        const auto flash = castUntil(field, c.actor, c.targets, 3440, [&]() -> std::shared_ptr<Node> {
            for (const auto& stage : field.layer().getChildren())
                for (const auto& child : stage->getChildren())
                    if (child->getLocalZOrder() == 2 && child->isVisible())
                        return child;
            return nullptr;
        });
        ASSERT_TRUE(flash) << c.actor;
        harness().advance(4 * 0.048);
        const Image image = shoot(c.png, {0.1f, 0.1f, 0.1f, 1});
        const auto [left, right] = litHalves(image, 255, 943);   // the field's rows
        const bool fromLeft = c.actor[0] == 'l';
        EXPECT_GT(fromLeft ? right : left, 3 * (fromLeft ? left : right)) << c.actor << ": the burst is over the enemy half";
        m_skill.reset();
        field.layer().removeAllChildren();
        field.clearCombatants();
    }
}

TEST_F(SkillCastsProbe, AHaloRainFallsOnTheEnemyHalf)
{
    battletest::StandInField field(scene());
    std::vector<std::shared_ptr<Node>> built;
    const auto landed = castUntil(field, "l1", {"r1", "r2"}, 2150, [&]() -> std::shared_ptr<Node> {
        if (built.empty())
            built = field.layer().getChildren();
        int gone = 0;
        for (const auto& node : built)
            gone += node->getParent() == nullptr;
        return gone >= 4 ? field.layerNode() : nullptr;   // a few have landed
    });
    ASSERT_TRUE(landed);
    const Image image = shoot("skill_halo_rain_probe.png", {0.1f, 0.1f, 0.1f, 1});
    // The projectiles cross the actor's half on their way; the bursts and hit flashes stand on the enemy's.
    int bursts = 0;
    for (const auto& node : built)
        if (node->getParent() && node->getPositionX() > 375)
            bursts += pixelsIn(image, *node, warm);
    EXPECT_GT(bursts, 300) << "the bursts of the landed projectiles";
}

TEST_F(SkillCastsProbe, TheDimBackdropDarkensTheFieldAndGoes)
{
    battletest::StandInField field(scene());
    const Color4F clear{0.7f, 0.7f, 0.7f, 1};
    // The lower left of the field, clear of the actor, its targets and the rain's paths.
    const auto sample = [&](const char* png) {
        const Image image = shoot(png, clear);
        return meanBrightness(image, 20, 255 + 100, 140, 255 + 200);
    };
    std::shared_ptr<Node> dark;
    const auto dimmed = castUntil(field, "l1", {"r1"}, 3210, [&]() -> std::shared_ptr<Node> {
        for (const auto& child : field.field().getChildren())
            if (child->getLocalZOrder() == -2)
                dark = child;
        return dark && dark->getOpacity() >= 200 ? dark : nullptr;
    });
    ASSERT_TRUE(dimmed);
    const double under = sample("skill_backdrop_dim_probe.png");
    harness().advance(6);
    ASSERT_FALSE(dark->getParent()) << "the backdrop is gone";
    const double after = sample("skill_backdrop_after_probe.png");
    EXPECT_LT(under, after - 60) << "darker under the backdrop";
    EXPECT_NEAR(after, 0.7 * 255, 3) << "back to the field's own brightness";
}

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

TEST_F(SkillCastsProbe, TheOpalsParticleFieldShowsOverTheField)
{
    battletest::StandInField field(scene());
    std::shared_ptr<Node> particles;
    const auto shown = castUntil(field, "l1", {"r1"}, 3450, [&]() -> std::shared_ptr<Node> {
        for (const auto& stage : field.layer().getChildren())
            for (const auto& child : stage->getChildren())
                if (std::string(child->className()) == "FightParticles")
                    particles = child;
        return particles && particles->isVisible() ? particles : nullptr;
    });
    ASSERT_TRUE(shown);
    harness().advance(0.5);
    const Image image = shoot("skill_opal_particles_probe.png", {0.1f, 0.1f, 0.1f, 1});
    // Above the field, where no card stands: the white particles.
    int white = 0;
    for (int y = 950; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Color4B c = pixelFromBottom(image, x, y);
            white += std::min({c.r, c.g, c.b}) > 150;
        }
    EXPECT_GT(white, 150) << "particles in view";
}

TEST_F(SkillCastsProbe, ATravellingCastStandsAtItsCastPointFromEachSide)
{
    struct Case {
        const char* actor;
        std::vector<std::string> targets;
        const char* png;
    };
    const std::vector<Case> cases{{"l1", {"r1", "r3"}, "skill_travel_left_probe.png"},
                                  {"r1", {"l1", "l3"}, "skill_travel_right_probe.png"}};
    for (const Case& c : cases) {
        battletest::StandInField field(scene());
        const Vec2 slot = battletest::standInPoint(c.actor);
        // Until the actor stands 60 px toward the middle, then into the far bursts (12u after the arrival).
        const auto there = castUntil(field, c.actor, c.targets, 3420, [&]() -> std::shared_ptr<Node> {
            return m_actor && std::fabs(m_actor->getPositionX() - slot.x) >= 59.5f ? m_actor : nullptr;
        });
        ASSERT_TRUE(there) << c.actor;
        harness().advance(0.2 + 14 * 0.048);
        const Image image = shoot(c.png, {0.1f, 0.1f, 0.1f, 1});
        EXPECT_NEAR(std::fabs(m_actor->getPositionX() - slot.x), 60, 0.5) << c.actor << ": still at its cast point";
        const auto [left, right] = litHalves(image, 255, 943);
        const bool fromLeft = c.actor[0] == 'l';
        EXPECT_GT(fromLeft ? right : left, fromLeft ? left : right) << c.actor << ": the bursts over the enemy half";
        m_skill.reset();
        field.layer().removeAllChildren();
        field.clearCombatants();
    }
}

}  // namespace
