/*
 * Fills the node's rectangle with one colour, whose alpha is kept as the node's opacity so that
 * fades and cascading act on it.
 */
#include "engine/core/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

ColorLayer::ColorLayer(Color4B color)
{
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

ColorLayer::ColorLayer(Color4B color, Size size) : ColorLayer(color)
{
    // Replaces the visible-area size that the Layer constructor set.
    setContentSize(size);
}

void ColorLayer::draw(Renderer& renderer, const AffineTransform& world)
{
    const Color4B fill = getFillColor();
    if (fill.a == 0)
        return;                                   // fully transparent: nothing to draw
    const Size size = getContentSize();
    renderer.drawQuad(DrawState::color(), Quad::fromRect(world, Rect{0, 0, size.width, size.height}, Rect{}, fill));
}

} // namespace engine
