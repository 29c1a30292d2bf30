/*
 * Keeps text rectangles in local space and turns them into world quads on demand. add and clear
 * mark the result stale, and world rebuilds it when it is stale or when matches finds another
 * transform or colour.
 */
#include "engine/label/CachedQuads.h"

#include <algorithm>

namespace engine {

void CachedQuads::clear()
{
    m_local.clear();
    m_world.clear();
    m_valid = false;
}

void CachedQuads::add(const Rect& rect, const Rect& uv, uint8_t slot)
{
    // A slot past the last is stored as the last, so 9 becomes 3 and m_colors is never indexed out
    // of range.
    m_local.push_back({rect, uv, static_cast<uint8_t>(std::min<size_t>(slot, kSlots - 1))});
    m_valid = false;
}

bool CachedQuads::matches(const AffineTransform& world, std::span<const Color4B> colors) const
{
    const AffineTransform& t = m_transform;
    if (!m_valid || t.a != world.a || t.b != world.b || t.c != world.c || t.d != world.d || t.tx != world.tx
        || t.ty != world.ty)
        return false;
    for (size_t i = 0; i < colors.size() && i < kSlots; ++i)
        if (!(m_colors[i] == colors[i]))
            return false;
    return true;
}

// The span points into m_world, so it holds only until the next rebuild. Slots without a given
// colour get a default Color4B.
std::span<const Quad> CachedQuads::world(const AffineTransform& world, std::span<const Color4B> colors)
{
    if (matches(world, colors))
        return m_world;
    m_transform = world;
    for (size_t i = 0; i < kSlots; ++i)
        m_colors[i] = i < colors.size() ? colors[i] : Color4B{};
    m_world.resize(m_local.size());
    for (size_t i = 0; i < m_local.size(); ++i) {
        const Local& q = m_local[i];
        m_world[i] = Quad::fromRect(world, q.rect, q.uv, m_colors[q.slot]);
    }
    m_valid = true;
    ++m_rebuilds;
    return m_world;
}

} // namespace engine
