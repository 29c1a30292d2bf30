/*
 * Puts a caption and a value side by side and sizes the node to both, so that its bottom centre
 * anchor centres the pair.
 */
#include "app/widgets/level/ButtonLevelLine.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "engine/label/Label.h"
#include "quillkit/display/DisplayText.h"

std::shared_ptr<ButtonLevelLine> ButtonLevelLine::create(const std::string& text)
{
    auto node = engine::Node::create<ButtonLevelLine>();
    node->setName("levelNode");
    auto caption = display::newOutlinedLabel(langCN("langCN100107"), 21, gameSys().red1Color, 0);
    node->valueLabel = display::newOutlinedLabel(text, 21, gameSys().blackColor, 0);
    node->valueLabel->setName("btLevelLabel");
    const float captionWidth = caption->getContentSize().width;
    // A caption 60 wide and a value 30 wide give 60 + 10 + 30 = 100. The width is taken once, so a
    // later text in valueLabel does not change it.
    node->setContentSize({captionWidth + 10 + node->valueLabel->getContentSize().width, 24});
    caption->setAnchorPoint({0, 0.5f});
    caption->setPosition(0, 12);
    node->valueLabel->setAnchorPoint({0, 0.5f});
    node->valueLabel->setPosition(captionWidth + 10, 12);
    node->addChild(caption);
    node->addChild(node->valueLabel);
    node->setAnchorPoint({0.5f, 0});
    return node;
}
