/*
 * Assembles the common parts of a modal screen. addFramedContent hangs the dim layer and the
 * content node on the screen, then gives the content node a clipped backdrop with a frame above
 * it, and returns that node. addCloseIcon works without it, on a parent whose content size is read
 * once to place the icon.
 */
#include "app/widgets/board/TeamModalFrame.h"

#include "engine/clip/ScissorClip.h"
#include "engine/core/ColorLayer.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayPanels.h"

std::shared_ptr<engine::Node> TeamModalFrame::addFramedContent(engine::Node& screen, engine::Size size,
                                                               float frameTop)
{
    const engine::Size whole = screen.getContentSize();
    auto dim = engine::Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, 127}, whole);
    dim->setName("dim");
    screen.addChild(dim, 0);
    auto content = engine::Node::create<engine::Node>();
    content->setName("contentView");
    content->setContentSize(size);
    content->setAnchorPoint({0.5f, 0.5f});
    content->setPosition(whole.width / 2, whole.height / 2);
    screen.addChild(content, 1);
    // Inset 2 units on each side: in a 600 x 800 content the backdrop shows only in 596 x 796 from
    // (2, 2).
    auto clip = engine::ScissorClip::create({2, 2, size.width - 4, size.height - 4});
    content->addChild(clip, 0);
    auto backdrop = engine::Sprite::create("fight/stage_bg_4.png");
    // Width sets the scale and height follows it; the clip cuts what stands out. A picture without
    // width keeps its scale, which avoids a division by zero.
    if (const float width = backdrop->getContentSize().width; width > 0)
        backdrop->setScale(size.width / width);
    backdrop->setPosition(size.width / 2, size.height / 2);
    clip->addChild(backdrop);
    auto frame = display::scale9Sprite("uiHome/list_bg_2.png", {0, 0, 53, 53}, {17, 17, 18, 18},
                                       {size.width, frameTop});
    frame->setName("listFrame");
    content->addChild(frame, 1);
    return content;
}

std::shared_ptr<UIButton> TeamModalFrame::addCloseIcon(engine::Node& parent, float right, float top,
                                                       UIButton::Callback onClose)
{
    auto picture = engine::Sprite::create("uiHome/ico_close_0.png");
    const engine::Size size = picture->getContentSize();
    UIButtonOptions options;
    options.selectdSprite = engine::Sprite::create("uiHome/ico_close_1.png");
    auto button = UIButton::create({0, 0, size.width, size.height}, std::move(onClose), options);
    button->setName("closeIcon");
    picture->setPosition(size.width / 2, size.height / 2);
    button->addChild(picture);
    // Anchored at its top right corner, so the margins are measured to that corner: right 10 and
    // top 20 in a 640 x 960 parent put it at (630, 940).
    button->setAnchorPoint({1, 1});
    const engine::Size at = parent.getContentSize();
    button->setPosition(at.width - right, at.height - top);
    parent.addChild(button, 5);
    return button;
}
