/*
 * Builds amounts as an icon or an "EXP" mark with a value label to its right, and a floating
 * variant that removes itself. createMoneyNode unpacks a record and passes it to
 * createMoneyNodeWithSingleValue, which hands the EXP kind on to newExpNode. Positions are
 * computed from measured content sizes, so text, font and size have to be set before the layout.
 * The nodes come back without a parent, and the caller places them.
 */
#include "quillkit/display/DisplayMoney.h"

#include "data/JsonRead.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "quillkit/Theme.h"
#include "quillkit/display/DisplayLabelStyle.h"
#include "quillkit/display/DisplayText.h"

#include <algorithm>
#include <array>

namespace display {

namespace {

constexpr float kRowHeight = 30;

constexpr std::array<const char*, 4> kIcons{
    "uiHome/ico_money_1.png", "uiHome/ico_money_2.png", "uiHome/ico_money_3.png", "uiHome/ico_star.png"};

}  // namespace

std::string moneyIcon(int kind)
{
    // Kinds count from 1 and the array from 0, so kind 4 reads entry 3. Kinds outside 1 to 4, such
    // as 0 or the EXP kind, take entry 0.
    return kind >= 1 && kind <= static_cast<int>(kIcons.size()) ? kIcons[static_cast<std::size_t>(kind - 1)]
                                                                 : kIcons[0];
}

std::shared_ptr<MoneyNode> createMoneyNodeWithSingleValue(int kind, const Json& value, float gap,
                                                          std::optional<engine::Color3B> color, float fontSize,
                                                          const std::string& font, int outline)
{
    // The EXP layout brings its own colours, font and outline, so those arguments have no effect
    // for this kind.
    if (kind == kMoneyExp)
        return newExpNode(value, fontSize, gap);
    auto node = engine::Node::create<MoneyNode>();
    node->icoImage = engine::Sprite::create(moneyIcon(kind));
    node->valueLabel = newLabel(value, fontSize, font);
    node->valueLabel->setColor(color.value_or(Theme::get().yellowColor));
    if (outline > 0)
        node->valueLabel->enableOutline(outline, engine::Label::kBlack);

    // The sizes are read once the label has its text and font. With an icon of 40 x 40, a label of
    // 60 x 30 and a gap of 5, the node is 105 x 40 and the label's left middle stands at (45, 17).
    const engine::Size icon = node->icoImage->getContentSize();
    const engine::Size label = node->valueLabel->getContentSize();
    const float height = std::max(icon.height, label.height);
    node->setContentSize({icon.width + gap + label.width, height});
    node->icoImage->setAnchorPoint({0, 0.5f});
    node->icoImage->setPosition(0, height / 2);
    node->valueLabel->setAnchorPoint({0, 0.5f});
    node->valueLabel->setPosition(icon.width + gap, height / 2 - 3);
    node->addChild(node->icoImage);
    node->addChild(node->valueLabel);
    return node;
}

std::shared_ptr<MoneyNode> createMoneyNode(const Json& money, float gap, std::optional<engine::Color3B> color,
                                           float fontSize, const std::string& font, int outline)
{
    // A record without a type counts as kind 1.
    return createMoneyNodeWithSingleValue(readInt(money, "type", 1), field(money, "num"), gap, color, fontSize, font,
                                          outline);
}

std::shared_ptr<MoneyNode> newMoney1Node(const Json& value, float gap, float fontSize, int kind,
                                         std::optional<engine::Color3B> color, int outline,
                                         std::optional<float> iconScale, int shadow)
{
    auto node = engine::Node::create<MoneyNode>();
    // Narrower than moneyIcon: kind 4 takes the icon of kind 1 here, not the star.
    node->icoImage = engine::Sprite::create(moneyIcon(kind >= 1 && kind <= 3 ? kind : 1));
    node->icoImage->setAnchorPoint({0, 0});
    node->icoImage->setScale(iconScale.value_or(0.8f));
    node->valueLabel = newLabel(value, fontSize, Theme::get().fontName);
    node->valueLabel->setColor(color.value_or(Theme::get().WhiteColor));
    if (outline == 1)
        node->valueLabel->enableOutline(2, engine::Label::kBlack);
    if (shadow == 1)
        node->valueLabel->enableShadow(kBrownShadow, {0, 1});

    const engine::Size icon = node->icoImage->getContentSize();   // unscaled, as the layout wants
    node->valueLabel->setAnchorPoint({0, 0.5f});
    // The gap starts at the unscaled icon width: an icon 50 wide at scale 0.8 covers 40, yet with
    // a gap of 5 the label starts at 55. Giving a scale also changes the drop from 6 to 3, even if
    // that scale is 0.8.
    node->valueLabel->setPosition(icon.width + gap, icon.height / 2 - (iconScale ? 3.f : 6.f));
    node->setContentSize({icon.width + gap + node->valueLabel->getContentSize().width, kRowHeight});
    node->addChild(node->icoImage);
    node->addChild(node->valueLabel);
    return node;
}

// Sets valueLabel but not icoImage, so code that handles MoneyNodes of mixed kinds has to allow
// for an amount without an icon.
std::shared_ptr<MoneyNode> newExpNode(const Json& value, float fontSize, float gap)
{
    const Theme& sys = Theme::get();
    auto node = engine::Node::create<MoneyNode>();
    auto exp = newLabel("EXP", fontSize, sys.fontBold);
    exp->setColor(sys.blueColor);
    styleTitle(*exp);
    exp->setAnchorPoint({0, 0});
    exp->setPosition(0, 2);
    node->addChild(exp);

    const float expWidth = exp->getContentSize().width;
    node->valueLabel = newLabel(value, fontSize, sys.fontName);
    node->valueLabel->setColor(sys.darkColor);
    node->valueLabel->setAnchorPoint({0, 0});
    // From a gap of 60 on, the value is measured from the middle of the mark. With a mark 50 wide,
    // a gap of 5 puts the value at 55 and a gap of 60 puts it at 90, not 110.
    node->valueLabel->setPosition(gap >= 60 ? expWidth / 2 + 5 + gap : expWidth + gap, 0);
    node->addChild(node->valueLabel);
    node->setContentSize({expWidth + gap + node->valueLabel->getContentSize().width, kRowHeight});
    return node;
}

std::shared_ptr<engine::Node> showIconAndNumber(const Json& text, int kind, float duration)
{
    auto node = engine::Node::create<engine::Node>();
    // Kind 1 has its own icon; all other kinds show that of kind 3.
    auto icon = engine::Sprite::create(kind == 1 ? kIcons[0] : kIcons[2]);
    icon->setAnchorPoint({0, 0});
    node->addChild(icon);
    const engine::Size iconSize = icon->getContentSize();

    auto label = newLabel(text, 30, Theme::get().fontName);
    label->setColor(Theme::get().WhiteColor);
    label->enableOutline(1, engine::Label::kBlack);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(iconSize.width + 10, iconSize.height / 2);
    node->addChild(label, 101);
    node->setContentSize({iconSize.width + 10 + label->getContentSize().width, iconSize.height});

    // RemoveSelf comes last in the sequence, so the node leaves its parent only after the rise. A
    // caller that keeps the pointer holds a detached node from then on.
    node->runAction(engine::Sequence::create({engine::MoveBy::create(duration, {0, 200}), engine::RemoveSelf::create()}));
    return node;
}

}  // namespace display
