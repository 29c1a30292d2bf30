/*
 * Adds the dim and the close button to screens that do not derive from a common board class. Both
 * helpers attach the new node to the given parent and also return it, so the caller may adjust it
 * further.
 */
#include "app/widgets/board/ModalFrame.h"

#include "app/core/AppContext.h"
#include "app/core/BaseCtrl.h"
#include "app/core/FrameServices.h"
#include "engine/core/ColorLayer.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/ui/UIButton.h"

std::shared_ptr<engine::Node> ModalFrame::addDim(BaseCtrl& screen, unsigned char alpha)
{
    const engine::Size visible = display::size();
    const engine::Size own = screen.getContentSize();
    auto dim = engine::Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, alpha}, visible);
    dim->setName("dim");
    // Moves the dim out of the screen's own coordinates: a 600 x 800 screen on a 640 x 1136
    // display puts it at (-20, -168).
    dim->setPosition((own.width - visible.width) / 2, (own.height - visible.height) / 2);
    screen.addChild(dim, -10);
    screen.setTouchOneByOne();
    return dim;
}

std::shared_ptr<UIButton> ModalFrame::addCloseButton(engine::Node& parent, engine::Vec2 position, int z)
{
    UIButtonOptions options;
    options.selectdSprite = engine::Sprite::create("uiHome/ico_close_1.png");
    // The handler captures no screen and dismisses whichever modal view is on top, so the button
    // belongs on a view presented on that stack.
    auto close = UIButton::newButton("uiHome/ico_close_0.png", [](UIButton&) {
        AppContext::get().frame().dismissModelViewCtrl();
    }, options);
    close->setName("closeButton");
    close->setPosition(position);
    parent.addChild(close, z);
    return close;
}
