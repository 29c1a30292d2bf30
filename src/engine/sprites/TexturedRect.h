#pragma once
#include <array>
#include <optional>

#include "engine/math/AffineTransform.h"
#include "engine/math/Color4B.h"
#include "engine/math/Rect.h"
#include "engine/render/Quad.h"
#include "engine/render/Vertex.h"

namespace engine {

// A rectangle of a node's own space with the texture coordinates of its corners
// (bottom-left, bottom-right, top-left, top-right). Any part cut out of it keeps
// matching coordinates, whatever flips or atlas rotation the corners carry: crops,
// progress fills and nine-slice cells are all cut this way.
struct TexturedRect {
    Rect rect;
    std::array<Vec2, 4> uv{};

    [[nodiscard]] Vec2 uvAt(Vec2 local) const;
    // The part inside `area`; nothing when they do not overlap.
    [[nodiscard]] std::optional<TexturedRect> cropped(const Rect& area) const;
    // `area` of this rectangle's space stretched over `target`.
    [[nodiscard]] TexturedRect placed(const Rect& area, const Rect& target) const;

    [[nodiscard]] Vertex vertexAt(Vec2 local, const AffineTransform& world, Color4B color) const
    {
        return {world.apply(local), uvAt(local), color};
    }
    [[nodiscard]] Quad toQuad(const AffineTransform& world, Color4B color) const
    {
        return {{{
            {world.apply(Vec2{rect.minX(), rect.minY()}), uv[0], color},
            {world.apply(Vec2{rect.maxX(), rect.minY()}), uv[1], color},
            {world.apply(Vec2{rect.minX(), rect.maxY()}), uv[2], color},
            {world.apply(Vec2{rect.maxX(), rect.maxY()}), uv[3], color},
        }}};
    }
};

} // namespace engine
