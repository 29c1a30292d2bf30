/*
 * Splits an RGBA colour into node colour and opacity, then draws the content rectangle as a single
 * quad in the fill colour.
 */
#include "engine/core/LayerColor.h"

#include "engine/render/Renderer.h"

namespace engine {

LayerColor::LayerColor(Color4B color)
{
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

LayerColor::LayerColor(Color4B color, Size size) : LayerColor(color)
{
    // Runs after the delegated constructor, so this size is the one that stays.
    setContentSize(size);
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& world)
{
    const Color4B fill = getFillColor();
    if (fill.a == 0)
        return;                                   // fully transparent: nothing to draw
    const Size size = getContentSize();
    renderer.drawQuad(DrawState::color(), Quad::fromRect(world, Rect{0, 0, size.width, size.height}, Rect{}, fill));
}

} // namespace engine
