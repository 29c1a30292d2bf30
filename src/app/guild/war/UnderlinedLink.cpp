/*
 * Builds a tappable text link by putting a label and a thin coloured strip into a button as wide
 * as the touch area.
 */
#include "app/guild/war/UnderlinedLink.h"

#include "engine/core/ColorLayer.h"
#include "engine/label/Label.h"
#include "quillkit/display/DisplayText.h"

std::shared_ptr<UIButton> UnderlinedLink::create(const std::string& text, float fontSize, engine::Color3B color,
                                                 UIButton::Callback onTap, std::optional<engine::Size> touchArea)
{
    auto label = display::newOutlinedLabel(Json(text), fontSize, color, 1);
    label->setName("linkText");
    const engine::Size textSize = label->getContentSize();
    const engine::Size area = touchArea.value_or(textSize);
    UIButtonOptions options;
    options.scaleAble = 0;
    auto link = UIButton::create({0, 0, area.width, area.height}, std::move(onTap), options);
    link->setAnchorPoint({0.5f, 0.5f});
    label->setAnchorPoint({0.5f, 0});
    // Raised by 2, so that the text stands on the strip, which is 2 high.
    label->setPosition(area.width / 2, 2);
    link->addChild(label, 1);
    auto line = engine::Node::create<engine::ColorLayer>(engine::Color4B{color.r, color.g, color.b, 255},
                                                         engine::Size{textSize.width, 2});
    line->setName("linkLine");
    // The strip is as wide as the text, not the area: for an area of 200 and a text of 120 it
    // starts at 100 - 60 = 40.
    line->setPosition(area.width / 2 - textSize.width / 2, 0);
    link->addChild(line, 1);
    return link;
}
