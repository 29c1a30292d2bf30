/*
 * Tests whether a quad is an axis-aligned rectangle on whole pixels that shows exactly one texel
 * per pixel along both sides.
 */
#include "engine/render/Quad.h"

#include <cmath>

namespace engine {

namespace {

// Tolerance in pixels and texels, absorbing float rounding left by transforms and uv division.
constexpr float kSlack = 1e-3f;

bool whole(float v)
{
    return std::fabs(v - std::round(v)) < kSlack;
}

} // namespace

bool Quad::mapsTexelsOntoPixels(Vec2 pixelScale, Size textureSize) const
{
    const Vertex& bl = corners[0];
    const Vertex& br = corners[1];
    const Vertex& tl = corners[2];
    const Vertex& tr = corners[3];
    const bool axisAligned = bl.position.y == br.position.y && bl.position.x == tl.position.x &&
                             tr.position == Vec2{br.position.x, tl.position.y};
    const bool uvAligned = bl.uv.y == br.uv.y && bl.uv.x == tl.uv.x && tr.uv == Vec2{br.uv.x, tl.uv.y};
    if (!axisAligned || !uvAligned)
        return false;
    const float x0 = bl.position.x * pixelScale.x, x1 = br.position.x * pixelScale.x;
    const float y0 = bl.position.y * pixelScale.y, y1 = tl.position.y * pixelScale.y;
    if (!whole(x0) || !whole(x1) || !whole(y0) || !whole(y1))
        return false;
    const float texelsX = (br.uv.x - bl.uv.x) * textureSize.width;
    // v grows downwards, so bottom minus top is positive unless mirrored. A v span of 0.25 on a
    // 128-texel texture is 32 texels and needs 32 pixels. With whole spans, checking one corner's
    // texel position covers the opposite corner too.
    const float texelsY = (bl.uv.y - tl.uv.y) * textureSize.height;
    return std::fabs(std::fabs(texelsX) - std::fabs(x1 - x0)) < kSlack &&
           std::fabs(std::fabs(texelsY) - std::fabs(y1 - y0)) < kSlack && whole(bl.uv.x * textureSize.width) &&
           whole(bl.uv.y * textureSize.height);
}

} // namespace engine
