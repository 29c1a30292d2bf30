#include "ScreenProbe.h"
#include "app/raids/FireBallSkillOnWb.h"
#include "engine/sprites/Sprite.h"

using namespace engine;

namespace {

// Fireballs of four attackers in flight at the raid's boss, drawn by the GL renderer.
TEST_F(ScreenProbe, RaidFireballsFlyAtTheBoss)
{
    picture("probe/raid_boss.png", 200, {60, 90, 220, 255});
    picture("probe/raid_card.png", 100, {80, 200, 90, 255});
    auto boss = Sprite::create("probe/raid_boss.png");
    boss->setAnchorPoint({0.5f, 0});
    boss->setPosition(375, 900);
    scene().addChild(boss);
    std::vector<std::shared_ptr<Node>> attackers;
    for (int i = 0; i < 4; ++i) {
        auto card = Sprite::create("probe/raid_card.png");
        card->setAnchorPoint({0.5f, 0});
        card->setPosition(120.0f + 170 * i, 200);
        scene().addChild(card);
        attackers.push_back(card);
    }
    auto layer = Node::create<Node>();
    layer->setContentSize({750, 1334});
    scene().addChild(layer, 5);
    auto skill = std::make_shared<FireBallSkillOnWb>(layer);
    skill->playOnWB(attackers, {boss}, nullptr, {1200, 800});
    harness().advance(0.3);

    const Image shot = shoot("raid_fireballs_probe.png", {0.05f, 0.05f, 0.08f, 1});
    int balls = 0;
    for (const auto& child : layer->getChildren()) {
        if (child->getName() != "fireball" || !child->isVisible())
            continue;
        ++balls;
        EXPECT_GT(pixelsIn(shot, *child, [](Color4B c) { return c.r > 150 && c.b < 140 && c.r > c.b + 60; }), 20)
            << "a fireball is drawn between its card and the boss";
        EXPECT_GT(child->getPositionY(), 250) << "on its way up";
        EXPECT_LT(child->getPositionY(), 940);
    }
    EXPECT_EQ(balls, 4) << "the first wave in flight";
}

}  // namespace
