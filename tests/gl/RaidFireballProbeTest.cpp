/*
 * Builds a raid scene by hand from sprites, a boss face and four roles, without the raid
 * controller, and plays the fireball skill on a layer above them. One shot is taken before the
 * skill starts and one shortly after. Each visible ball is then checked by comparing the two shots
 * inside its own bounding box, so movement elsewhere cannot pass for a ball.
 */
#include "ScreenProbe.h"
#include "app/raids/crowd/FireBallSkillOnWb.h"
#include "app/raids/crowd/RaidRole.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "engine/sprites/Sprite.h"

#include <cstdlib>

using namespace engine;

namespace {

// The raid's scene as its nodes draw it (the world raid's background and
// ground, the boss figure and the own team's avatars) with the first wave of
// fireballs in flight, drawn by the GL renderer.
TEST_F(ScreenProbe, RaidFireballsFlyOverTheScene)
{
    auto background = Sprite::create("register/register_bg.png");
    background->setAnchorPoint({0.5f, 0});
    background->setPosition(375, 0);
    scene().addChild(background);
    auto ground = Sprite::create("uiStage/ac_zw_bg.png");
    ground->setAnchorPoint({0.5f, 0});
    ground->setPosition(375, 0);
    scene().addChild(ground);
    auto boss = display::createBigFace({{"type", 1}, {"ico", 11}}, true);
    // The anchor lies 18/103 up the figure, and the position adds the same share of its height to
    // 400. A figure 103 high is thus placed at 418 with its unscaled foot at 400. The scale of
    // 1.25 works about the anchor and lowers the foot to 395.5.
    boss->setAnchorPoint({0.5f, 18.0f / 103});
    boss->setPosition(375, 400 + 18.0f / 103 * boss->getContentSize().height);
    boss->setScale(1.25f);
    scene().addChild(boss, 1);
    std::vector<std::shared_ptr<Node>> attackers;
    const int icos[]{305, 307, 308, 312};
    for (int i = 0; i < 4; ++i) {
        const Json card{{"face", {{"type", 1}, {"ico", icos[i]}, {"sort", 2}}}, {"nickname", "Card"}};
        auto role = Node::create<RaidRole>(card, 0.0f, true, RaidRole::Options{});
        // The roles stand at x 120, 290, 460 and 630; the outer two are at y 0 and the inner two
        // at 30.
        role->setPosition(120.0f + 170 * static_cast<float>(i), i % 3 == 0 ? 0 : 30);
        role->setScale(0.5f);
        scene().addChild(role, 2);
        attackers.push_back(role);
    }
    auto layer = Node::create<Node>();
    layer->setContentSize({750, 1334});
    // Order 5 puts the layer over the boss at 1 and the roles at 2, so the balls are not hidden
    // behind them.
    scene().addChild(layer, 5);
    harness().advance(0.1);
    // Taken with the layer already in place, so the fireballs are what the later shot adds.
    const Image before = shoot("raid_scene_probe.png", {0, 0, 0, 1});

    auto skill = std::make_shared<FireBallSkillOnWb>(layer);
    skill->playOnWB(attackers, {boss}, nullptr, {1200, 800});
    harness().advance(0.15);
    const Image shot = shoot("raid_fireballs_probe.png", {0, 0, 0, 1});
    int balls = 0;
    for (const auto& child : layer->getChildren()) {
        if (child->getName() != "fireball" || !child->isVisible())
            continue;
        ++balls;
        // The box is in the layer's coordinates. The layer is neither moved nor scaled, so they
        // serve as screen coordinates without a transform; moving it would need one here.
        const Rect box = child->getBoundingBox();
        int changed = 0;
        for (int y = static_cast<int>(box.minY()); y < static_cast<int>(box.maxY()); ++y)
            for (int x = static_cast<int>(box.minX()); x < static_cast<int>(box.maxX()); ++x) {
                // A ball may reach past the screen's edge, and the shot has no pixels there.
                if (x < 0 || y < 0 || x >= kWidth || y >= kHeight)
                    continue;
                const Color4B a = pixelFromBottom(before, x, y);
                const Color4B b = pixelFromBottom(shot, x, y);
                changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60 ? 1 : 0;
            }
        EXPECT_GT(changed, 20) << "a fireball is drawn over the scene";
        EXPECT_LT(child->getPositionY(), boss->getPositionY() + 100) << "still on its way to the boss";
    }
    // One ball for each of the four attackers, although the skill was given two values.
    EXPECT_EQ(balls, 4) << "the first wave in flight";
}

}  // namespace
