/*
 * Turns a screen into a dimmed modal page and returns an empty content node for the caller to
 * fill.
 */
#include "app/shops/exchange/DimmedContent.h"

#include "app/core/BaseCtrl.h"
#include "engine/core/ColorLayer.h"
#include "quillkit/display/DisplayScreen.h"

std::shared_ptr<engine::Node> DimmedContent::add(BaseCtrl& screen, engine::Size size, std::uint8_t dimAlpha,
                                                 std::optional<float> bottom)
{
    const engine::Size whole = display::size();
    screen.setContentSize(whole);
    auto dim = engine::Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, dimAlpha}, whole);
    dim->setName("dim");
    screen.addChild(dim, -10);
    screen.setTouchOneByOne();

    auto content = engine::Node::create<engine::Node>();
    content->setName("content");
    content->setContentSize(size);
    // A given bottom replaces just the vertical centring. A page 750 wide on a display 850 wide
    // starts at x 50.
    content->setPosition((whole.width - size.width) / 2, bottom.value_or((whole.height - size.height) / 2));
    screen.addChild(content, 1);
    return content;
}
