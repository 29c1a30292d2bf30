/*
 * Small helpers for head bars: each add function puts one child on a given node, and showStamina
 * writes one stamina record to both a label and a progress bar, with staminaPercent working out
 * the bar's fill.
 */
#include "app/widgets/head/HeadBarWidgets.h"

#include "data/JsonRead.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/ProgressBar.h"
#include "quillkit/ui/UIButton.h"

namespace headbar {

std::shared_ptr<engine::Label> addValueLabel(engine::Node& parent, float fontSize, engine::Vec2 anchor,
                                             engine::Vec2 position, engine::Color3B colour, int outline)
{
    auto label = display::newLabel("", fontSize);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    label->setColor(colour);
    if (outline > 0)
        label->enableOutline(outline);
    parent.addChild(label);
    return label;
}

void addIcon(engine::Node& parent, const std::string& file, engine::Size size, engine::Vec2 position)
{
    auto icon = engine::Sprite::create(file, size);
    icon->setPosition(position);
    parent.addChild(icon);
}

std::shared_ptr<UIButton> addTapButton(engine::Node& bar, std::function<void()> onTap, int z)
{
    constexpr float kBottomGap = 18;
    // Read once, so the bar must have its size by now. A height of 100 gives a button 82 tall,
    // starting 18 above the bottom edge.
    const engine::Size size = bar.getContentSize();
    UIButtonOptions options;
    options.scaleAble = 0;
    auto button = UIButton::create({0, kBottomGap, size.width, size.height - kBottomGap},
                                   [onTap = std::move(onTap)](UIButton&) { onTap(); }, options);
    bar.addChild(button, z);
    return button;
}

float staminaPercent(double value, double max)
{
    // Written as a negation so that NaN is caught along with zero and negatives. 30 of 120 gives
    // 25; a value above max gives more than 100.
    if (!(max > 0))
        return 0;
    return static_cast<float>(value / max * 100);
}

void showStamina(const Json& ap, engine::Label& label, ProgressBar& bar)
{
    const double value = readNumber(ap, "value", 0);
    // A missing max reads as 0.1, which keeps the division defined.
    const double max = readNumber(ap, "max", 0.1);
    label.setString(numberText(value) + "/" + numberText(max));
    bar.progress->setPercentage(staminaPercent(value, max));
}

}  // namespace headbar
