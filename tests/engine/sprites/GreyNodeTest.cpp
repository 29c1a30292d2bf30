/*
 * Builds small trees of sprites, greys some of them and checks both the displayed state of each
 * node and the draws that DrawRecorder kept. The sprites share one texture and one tint, so a
 * split between draws comes from the greying alone: its presence or its strength.
 */
#include <gtest/gtest.h>

#include "DrawRecorder.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"

using namespace engine;

namespace {
// The tint and partial opacity matter: a sprite like this draws with Program::TextureColor unless
// it is grey, so the recorded program tells the two apart.
std::shared_ptr<Sprite> tinted(const std::shared_ptr<Texture>& texture)
{
    auto sprite = Sprite::createWithTexture(texture);
    sprite->setColor({200, 10, 10});
    sprite->setOpacity(100);
    return sprite;
}
} // namespace

TEST(GreyNode, ASubtreeDrawsGreyDownToLaterChildrenWithTheGreyingNodesStrength)
{
    const auto texture = std::make_shared<Texture>(8, 8, true);
    auto root = Node::create<Node>();
    auto greyed = tinted(texture);
    auto child = tinted(texture);
    // Insets of 2 on each side of the 8 x 8 picture leave a 4 x 4 centre, so at 20 x 20 all nine
    // cells have an area.
    auto grandchild = NineSliceSprite::createWithSpriteFrame(SpriteFrame::wholeTexture(texture), {2, 2, 4, 4}, {20, 20});
    auto onlySelf = tinted(texture);
    auto notGreyed = tinted(texture);
    auto outside = tinted(texture);
    root->addChild(greyed);
    greyed->addChild(child);
    child->addChild(grandchild);
    root->addChild(onlySelf);
    onlySelf->addChild(notGreyed);
    root->addChild(outside);

    // The second argument extends the greying to the subtree. The call below leaves it and the
    // strength at their defaults: the node alone, at 0.4.
    greyed->setGrey(true, true, 0.28f);
    onlySelf->setGrey(true);
    // Added two levels below the greying node and after the call, so it has to take the state over
    // from its new parent.
    auto later = tinted(texture);
    child->addChild(later);

    struct Case {
        const char* name;
        const Node* node;
        bool grey;
        float strength;
    };
    const Case cases[] = {
        {"the greying node", greyed.get(), true, 0.28f},
        {"its child", child.get(), true, 0.28f},
        {"its grandchild, a nine-slice", grandchild.get(), true, 0.28f},
        {"a child added afterwards", later.get(), true, 0.28f},
        {"a node greyed alone", onlySelf.get(), true, 0.4f},
        {"the child of a node greyed alone", notGreyed.get(), false, 0},
        {"a sibling", outside.get(), false, 0},
    };
    DrawRecorder renderer;
    renderer.drawFrame(*root);
    const auto draws = renderer.draws();
    for (const auto& c : cases) {
        EXPECT_EQ(c.node->isDisplayedGrey(), c.grey) << c.name;
        if (c.grey) {
            EXPECT_FLOAT_EQ(c.node->getDisplayedGreyStrength(), c.strength) << c.name;
        }
    }
    // In drawing order: the greyed subtree in one grey batch (three sprites and nine cells),
    // the lone greyed node, then the two tinted sprites.
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].command.program, Program::Grey);
    EXPECT_FLOAT_EQ(draws[0].command.greyStrength, 0.28f);
    // `greyed`, `child` and `later` give one quad each and the nine-slice nine, at 6 vertices a
    // quad: 72. The next draw is separate because its strength differs.
    EXPECT_EQ(draws[0].vertices.size(), (3 + 9) * 6u);
    EXPECT_EQ(draws[1].command.program, Program::Grey);
    EXPECT_FLOAT_EQ(draws[1].command.greyStrength, 0.4f);
    EXPECT_EQ(draws[1].vertices.size(), 6u);
    EXPECT_EQ(draws[2].command.program, Program::TextureColor);
    // `notGreyed` and `outside` follow each other in drawing order, so their two quads share one
    // draw.
    EXPECT_EQ(draws[2].vertices.size(), 12u);

    // No frame is drawn before the check, so the displayed state must be up to date as soon as the
    // call returns.
    greyed->setGrey(false, true);
    EXPECT_FALSE(later->isDisplayedGrey()) << "ungreying the subtree restores it";
}

TEST(GreyNode, GreyDrawIgnoresTheNodesColourAndOpacity)
{
    auto sprite = tinted(std::make_shared<Texture>(8, 8, true));
    sprite->setOpacity(0);
    sprite->setGrey(true, false, 0.4f);
    DrawRecorder renderer;
    renderer.drawFrame(*sprite);
    const auto draws = renderer.draws();
    ASSERT_EQ(draws.size(), 1u) << "even at opacity 0 a grey sprite is drawn";
    EXPECT_EQ(draws[0].command.program, Program::Grey);
    EXPECT_FLOAT_EQ(draws[0].command.greyStrength, 0.4f);
}
