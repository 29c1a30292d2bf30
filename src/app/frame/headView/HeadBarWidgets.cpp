/*
 * Builds the small pieces of a head bar and hangs each on the parent it is given. The label comes
 * back to the caller, who fills in its text later; the icon is placed once and not returned.
 */
#include "app/frame/headView/HeadBarWidgets.h"

#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayText.h"

namespace headbar {

std::shared_ptr<engine::Label> addValueLabel(engine::Node& parent, float fontSize, engine::Vec2 anchor,
                                             engine::Vec2 position, engine::Color3B colour, int outline)
{
    auto label = display::newLabel("", fontSize);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    label->setColor(colour);
    // An outline of 0 leaves the label plain.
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

}  // namespace headbar
