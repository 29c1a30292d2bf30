/*
 * Packs glyph images into shelves on one square pixel page, filling each shelf from left to right.
 * A caller gets a slot from allocate, then hands it to write with the same width and height. Slots
 * are not given back, so a page only fills up.
 */
#include "engine/text/GlyphPage.h"

#include <cstring>

namespace engine {

GlyphPage::GlyphPage(int size) : m_size(size), m_pixels(static_cast<size_t>(size) * size * 4, 0)
{
}

std::optional<GlyphPage::Slot> GlyphPage::allocate(int width, int height)
{
    if (width <= 0 || height <= 0 || width + 2 * kGap > m_size || height + 2 * kGap > m_size)
        return std::nullopt;
    // The lowest shelf that is tall enough without wasting more than a third of its height.
    Shelf* best = nullptr;
    // A glyph 10 high accepts shelves 10 to 15 high, since 16 * 2 exceeds 10 * 3.
    for (auto& shelf : m_shelves) {
        if (shelf.height >= height && shelf.height * 2 <= height * 3 && shelf.x + width + kGap <= m_size
            && (!best || shelf.height < best->height))
            best = &shelf;
    }
    // A new shelf takes the height of its first glyph, which limits what fits there later.
    if (!best && m_nextShelfY + height + kGap <= m_size) {
        m_shelves.push_back({m_nextShelfY, height, kGap});
        m_nextShelfY += height + kGap;
        best = &m_shelves.back();
    }
    for (auto& shelf : m_shelves) {              // a full page still fills the gaps of taller shelves
        if (!best && shelf.height >= height && shelf.x + width + kGap <= m_size)
            best = &shelf;
    }
    if (!best)
        return std::nullopt;
    const Slot slot{best->x, best->y};
    best->x += width + kGap;
    return slot;
}

void GlyphPage::write(Slot slot, int width, int height, const unsigned char* rgba)
{
    for (int row = 0; row < height; ++row) {
        std::memcpy(&m_pixels[(static_cast<size_t>(slot.y + row) * m_size + slot.x) * 4],
                    rgba + static_cast<size_t>(row) * width * 4, static_cast<size_t>(width) * 4);
    }
    m_dirty = true;
}

} // namespace engine
