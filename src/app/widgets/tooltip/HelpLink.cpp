/*
 * Builds one button as large as the caption and the shrunken picture together, then adds both and
 * a line of dashes as its children. The caption is measured once, so its text must be final before
 * the call.
 */
#include "app/widgets/tooltip/HelpLink.h"

#include "app/core/state/AppGlobals.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayText.h"

#include <algorithm>

std::shared_ptr<UIButton> HelpLink::create(const std::shared_ptr<engine::Node>& caption, UIButton::Callback onTap)
{
    auto picture = engine::Sprite::create("uiHome/notice_tan_.png");
    picture->setScale(0.8f);
    // The content size leaves out the node's own scale, so 0.8 is applied again by hand: a picture
    // 50 wide takes 40.
    const float pictureWidth = picture->getContentSize().width * 0.8f;
    const float width = caption->getContentSize().width + pictureWidth;
    const float height = std::max(caption->getContentSize().height, picture->getContentSize().height * 0.8f);
    UIButtonOptions options;
    options.scaleAble = 0;
    auto link = UIButton::create({0, 0, width, height}, std::move(onTap), options);
    link->setAnchorPoint({0.5f, 0.5f});
    caption->setAnchorPoint({0, 0.5f});
    caption->setPosition(0, height / 2);
    link->addChild(caption);
    picture->setAnchorPoint({0, 0.5f});
    picture->setPosition(caption->getContentSize().width, height / 2);
    link->addChild(picture);
    auto line = display::newLabel("—————", 25);
    line->setColor(gameSys().blackColor);
    line->setPosition(width / 2, 0);
    link->addChild(line);
    return link;
}
