// The emerald cast by the GL renderer with the build's stand-in art, from each
// side: its green sprites stand over the actor, the right one the mirror of the left.
#include "ScreenProbe.h"
#include "app/battle/HeroShadowView.h"
#include "app/battle/support/StandInField.h"
#include "app/core/state/AppGlobals.h"
#include "app/skills/SkillRegistry.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class DimmedBarrageProbe : public ScreenProbe {};

// The stand-in emerald art glows a soft green; the cards are blue and white, the backdrop navy.
bool green(Color4B c)
{
    return c.g > 70 && c.g > c.r + 25 && c.g > c.b;
}

TEST_F(DimmedBarrageProbe, TheEmeraldCastStandsOverItsActorFromEachSide)
{
    struct Case {
        const char* actor;
        std::vector<std::string> targets;
        const char* png;
    };
    const std::vector<Case> cases{{"l1", {"r1", "r3"}, "skill_emerald_left_probe.png"},
                                  {"r1", {"l1", "l3"}, "skill_emerald_right_probe.png"}};
    std::vector<double> centres;   // the green's mean x in each shot
    for (const Case& c : cases) {
        battletest::StandInField field(scene());
        gameSys().fightSpeed = 1;
        auto actor = field.place(battletest::heroRecord(c.actor), c.actor[0] == 'r',
                                 battletest::standInPoint(c.actor), 1);
        std::vector<std::shared_ptr<HeroShadowView>> targets;
        for (const std::string& no : c.targets)
            targets.push_back(field.place(battletest::heroRecord(no), no[0] == 'r', battletest::standInPoint(no), 1));
        auto skill = SkillRegistry::shared().create(3390, field.layerNode());
        skill->play(actor, targets, nullptr);
        // The scale-up, the wait of T(0.48), then into the cast before the balls leave.
        harness().advance(0.2 + 0.48 + 0.25);
        const Image image = shoot(c.png, {0.1f, 0.1f, 0.1f, 1});
        // The rows over the actor's head, above every hit-point bar: where the upper container's sprites stand.
        double sum = 0;
        int count = 0;
        for (int y = 774; y < 1084; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (green(pixelFromBottom(image, x, y))) {
                    sum += x;
                    ++count;
                }
        ASSERT_GT(count, 2000) << c.actor << ": the cast in view";
        centres.push_back(sum / count);
        skill.reset();
        field.layer().removeAllChildren();
        field.clearCombatants();
    }
    ASSERT_EQ(centres.size(), 2u);
    // Each cast leans from its actor toward the middle; unmirrored, the right one would lean past it.
    EXPECT_LT(centres[0], centres[1] - 25) << "each over its own actor";
    EXPECT_NEAR(centres[0] + centres[1], kWidth, 15) << "the right cast mirrors the left one";
}

}  // namespace
