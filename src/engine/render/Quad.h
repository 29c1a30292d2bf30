#pragma once
#include <array>

#include "engine/math/AffineTransform.h"
#include "engine/math/Rect.h"
#include "engine/render/Vertex.h"

namespace engine {

// Four corners drawn as two triangles: bottom-left, bottom-right, top-left, top-right.
struct Quad {
    std::array<Vertex, 4> corners;

    // A local rectangle through `world`. `uv` is in texture units with its origin at the
    // top-left texel (image row order), so the quad's top edge samples uv.minY().
    [[nodiscard]] static Quad fromRect(const AffineTransform& world, const Rect& local, const Rect& uv,
                                       Color4B color)
    {
        const float u0 = uv.minX(), u1 = uv.maxX(), vTop = uv.minY(), vBottom = uv.maxY();
        return {{{
            {world.apply(Vec2{local.minX(), local.minY()}), {u0, vBottom}, color},
            {world.apply(Vec2{local.maxX(), local.minY()}), {u1, vBottom}, color},
            {world.apply(Vec2{local.minX(), local.maxY()}), {u0, vTop}, color},
            {world.apply(Vec2{local.maxX(), local.maxY()}), {u1, vTop}, color},
        }}};
    }

    // True when the quad, scaled by `pixelScale` (pixels per design unit), puts one texel of a
    // texture of `textureSize` on each whole pixel, axis-aligned (mirroring allowed). Linear
    // filtering then samples texel centres only, and nearest filtering gives the same pixels.
    [[nodiscard]] bool mapsTexelsOntoPixels(Vec2 pixelScale, Size textureSize) const;
};

} // namespace engine
