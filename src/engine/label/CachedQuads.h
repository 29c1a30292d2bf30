#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/AffineTransform.h"
#include "engine/math/Color4B.h"
#include "engine/math/Rect.h"
#include "engine/render/Quad.h"

namespace engine {

// The textured rectangles of a text node in its own space, and the same as
// world quads. The world quads are made again only when the transform or a
// colour changes, so a node that stands still hands the same quads over every
// frame. Each rectangle takes its colour from one of a few colour slots.
class CachedQuads {
public:
    static constexpr size_t kSlots = 4;

    void clear();
    void add(const Rect& rect, const Rect& uv, uint8_t slot = 0);
    [[nodiscard]] size_t size() const { return m_local.size(); }
    [[nodiscard]] bool empty() const { return m_local.empty(); }

    // The world quads for `world` and `colors` (indexed by slot).
    [[nodiscard]] std::span<const Quad> world(const AffineTransform& world, std::span<const Color4B> colors);
    [[nodiscard]] size_t rebuildCount() const { return m_rebuilds; }

private:
    struct Local {
        Rect rect;
        Rect uv;
        uint8_t slot = 0;
    };

    [[nodiscard]] bool matches(const AffineTransform& world, std::span<const Color4B> colors) const;

    std::vector<Local> m_local;
    std::vector<Quad> m_world;
    bool m_valid = false;
    AffineTransform m_transform;
    std::array<Color4B, kSlots> m_colors{};
    size_t m_rebuilds = 0;
};

} // namespace engine
