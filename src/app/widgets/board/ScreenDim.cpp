/*
 * A screen-sized colour layer placed in onEnter: the world origin is converted into the parent's
 * space, as there is no parent yet at construction.
 */
#include "app/widgets/board/ScreenDim.h"

#include "quillkit/display/DisplayScreen.h"

std::shared_ptr<ScreenDim> ScreenDim::create(std::uint8_t alpha)
{
    return engine::Node::create<ScreenDim>(alpha);
}

ScreenDim::ScreenDim(std::uint8_t alpha) : engine::ColorLayer(engine::Color4B{0, 0, 0, alpha}, display::size()) {}

void ScreenDim::onEnter()
{
    engine::ColorLayer::onEnter();
    if (const engine::Node* parent = getParent())
        setPosition(parent->convertToNodeSpace(engine::Vec2{0, 0}));
}
