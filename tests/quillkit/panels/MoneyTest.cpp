/*
 * Checks the nodes that show an amount beside its icon, the experience label and the floating
 * change. Icon and label are placed once, when a node is created, from their measured sizes, so
 * the expected positions are computed from the label and the known picture size. Where a test
 * writes no picture, the sprite's missing file name shows which icon was chosen.
 */
#include "PanelsFixture.h"

#include "quillkit/display/DisplayMoney.h"

#include <algorithm>

namespace {

class Money : public PanelsFixture {};

TEST_F(Money, NodeLaysOutIconGapAndLabelForOneToNineDigits)
{
    writeImage("uiHome/ico_money_2.png", 40, 30);
    std::string digits;
    for (int n = 1; n <= 9; ++n) {
        // The text grows by one digit a round, from "1" to "123456789", so the layout is checked
        // against nine label widths.
        digits += static_cast<char>('0' + n);
        for (float gap : {5.f, 12.f}) {
            auto node = display::createMoneyNodeWithSingleValue(2, digits, gap);
            ASSERT_NE(node->icoImage, nullptr);
            const engine::Size label = node->valueLabel->getContentSize();
            // The node is as tall as the taller of icon and label. Both are centred on half of
            // that height, with the label 3 units lower. With a gap of 12 the label starts at 40 +
            // 12 = 52.
            const float h = std::max(30.f, label.height);
            EXPECT_EQ(node->getContentSize(), (engine::Size{40 + gap + label.width, h})) << digits;
            EXPECT_EQ(node->icoImage->getPosition(), (engine::Vec2{0, h / 2}));
            EXPECT_EQ(node->icoImage->getAnchorPoint(), (engine::Vec2{0, 0.5f}));
            EXPECT_EQ(node->valueLabel->getPosition(), (engine::Vec2{40 + gap, h / 2 - 3})) << digits;
            EXPECT_EQ(node->valueLabel->getAnchorPoint(), (engine::Vec2{0, 0.5f}));
            EXPECT_EQ(node->valueLabel->getColor(), Theme::get().yellowColor);
        }
    }
}

TEST_F(Money, KindsPickTheirIconAndNineIsExperience)
{
    struct Case {
        Json money;
        std::string icon;
    };
    // Type 4 has a star instead of a numbered icon. An unknown type such as 7, or one that is not
    // a number, falls back to icon 1.
    const Case cases[]{
        {{{"type", 1}, {"num", 5}}, "uiHome/ico_money_1.png"},
        {{{"type", 3}, {"num", 5}}, "uiHome/ico_money_3.png"},
        {{{"type", 4}, {"num", 5}}, "uiHome/ico_star.png"},
        {{{"type", 7}, {"num", 5}}, "uiHome/ico_money_1.png"},
        {{{"type", "x"}, {"num", 5}}, "uiHome/ico_money_1.png"},
    };
    for (const auto& c : cases) {
        auto node = display::createMoneyNode(c.money);
        ASSERT_NE(node->icoImage, nullptr);
        EXPECT_EQ(node->icoImage->getMissingFile(), c.icon) << c.money.dump();
    }
    auto exp = display::createMoneyNode({{"type", 9}, {"num", 250}});
    // Type 9 builds no icon, so code that handles any type has to check icoImage before using it.
    EXPECT_EQ(exp->icoImage, nullptr);
    EXPECT_EQ(exp->valueLabel->getString(), "250");
    EXPECT_EQ(exp->valueLabel->getColor(), Theme::get().darkColor);
}

TEST_F(Money, SetStringKeepsTheSize)
{
    auto node = display::createMoneyNodeWithSingleValue(1, 7);
    const engine::Size before = node->getContentSize();
    // The size was fixed for one digit, so longer text set later can run past the node's content
    // width.
    node->setString("123456789");
    EXPECT_EQ(node->valueLabel->getString(), "123456789");
    EXPECT_EQ(node->getContentSize(), before);
}

TEST_F(Money, ExpValueMovesInForLargeGaps)
{
    // The rule changes at 60, which 59 and 60 straddle. With a caption 40 wide, a gap of 59 puts
    // the value at 99, while 60 puts it at 20 + 5 + 60 = 85.
    for (float gap : {5.f, 59.f, 60.f, 80.f}) {
        auto node = display::newExpNode(100, 24, gap);
        const auto& children = node->getChildren();
        const float expWidth = children[0]->getContentSize().width;
        const float x = gap >= 60 ? expWidth / 2 + 5 + gap : expWidth + gap;
        EXPECT_FLOAT_EQ(node->valueLabel->getPositionX(), x) << gap;
        EXPECT_EQ(node->getContentSize().height, 30);
    }
}

TEST_F(Money, SmallAmountScalesItsIconUnlessGivenAScale)
{
    writeImage("uiHome/ico_money_3.png", 40, 40);
    auto plain = display::newMoney1Node(99, 5, 23, 3);
    EXPECT_FLOAT_EQ(plain->icoImage->getScale(), 0.8f);
    // The label starts at the icon's unscaled 40 plus the gap of 5, although the icon is drawn at
    // 0.8.
    EXPECT_EQ(plain->valueLabel->getPosition(), (engine::Vec2{45, 14}));
    EXPECT_EQ(plain->getContentSize(), (engine::Size{45 + plain->valueLabel->getContentSize().width, 30}));
    // Passing a scale moves the label from 14 to 17, even when that scale is 1.
    auto scaled = display::newMoney1Node(99, 5, 23, 3, {}, 1, 1.f);
    EXPECT_EQ(scaled->valueLabel->getPosition(), (engine::Vec2{45, 17}));
    EXPECT_EQ(scaled->valueLabel->getOutlineWidth(), 2);
    // Here type 4 falls back to icon 1, unlike in createMoneyNode, where it has the star.
    auto other = display::newMoney1Node(99, 5, 23, 4);
    EXPECT_EQ(other->icoImage->getMissingFile(), "uiHome/ico_money_1.png");
}

TEST_F(Money, FloatingChangeRisesAndRemovesItself)
{
    auto node = display::showIconAndNumber("+5");
    scene().addChild(node);
    // After 0.25 s the node is above 50 and still rising or fading in the scene; by 0.55 s it has
    // left its parent. The pointer held here keeps it alive, so its parent can still be asked for.
    engineHarness().advance(0.25);
    EXPECT_GT(node->getPositionY(), 50);
    engineHarness().advance(0.3);
    EXPECT_EQ(node->getParent(), nullptr);
}

}  // namespace
