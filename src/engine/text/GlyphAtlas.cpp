/*
 * Rasterizes a glyph on its first request, packs its pixels into a page and remembers where they
 * went. Fill and outline images share one map and differ by a bit in the key. Blank and oversized
 * glyphs are remembered as well, with page -1, so they are not rasterized again.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/text/FontFace.h"

namespace engine {

GlyphAtlas::GlyphAtlas(bool premultiplied, int pageSize) : m_premultiplied(premultiplied), m_pageSize(pageSize)
{
}

void GlyphAtlas::clear()
{
    m_glyphs.clear();
    m_pages.clear();
}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(const FontFace& face, char32_t codePoint)
{
    // Face id above, code point below: id 3 with 'A' gives 0x300000041. The id is that of the face
    // asked for, even when its fallback supplies the glyph.
    const uint64_t key = (static_cast<uint64_t>(face.id()) << 32) | codePoint;
    if (const auto it = m_glyphs.find(key); it != m_glyphs.end())
        return it->second;
    return m_glyphs.emplace(key, rasterize(face, codePoint, false)).first->second;
}

const GlyphAtlas::Glyph& GlyphAtlas::outlineGlyph(const FontFace& face, char32_t codePoint)
{
    constexpr uint64_t kOutlineBit = 1u << 31;   // above every code point
    // The outline of the same 'A' gets 0x380000041, beside its fill.
    const uint64_t key = (static_cast<uint64_t>(face.id()) << 32) | kOutlineBit | codePoint;
    if (const auto it = m_glyphs.find(key); it != m_glyphs.end())
        return it->second;
    return m_glyphs.emplace(key, rasterize(face, codePoint, true)).first->second;
}

GlyphAtlas::Glyph GlyphAtlas::rasterize(const FontFace& face, char32_t codePoint, bool outlineOnly)
{
    // Resolved first, because FontFace::rasterize draws only from its own font.
    const FontFace::Resolved resolved = face.resolve(codePoint);
    const FontFace::Bitmap bitmap = resolved.face->rasterize(resolved.codePoint);
    Glyph glyph;
    glyph.offset = bitmap.offset;
    if (bitmap.width <= 0 || bitmap.height <= 0 || (outlineOnly && bitmap.outline.empty()))
        return glyph;

    // White fill over a black outline: colour = fill alpha, alpha = fill over outline;
    // or the outline's coverage alone, white.
    std::vector<unsigned char> rgba(bitmap.fill.size() * 4);
    for (size_t i = 0; i < bitmap.fill.size(); ++i) {
        const unsigned fill = bitmap.fill[i];
        const unsigned cover = bitmap.outline.empty() ? 0 : bitmap.outline[i];
        // The + 127 rounds to nearest. Fill 100 over cover 200 adds (200 * 155 + 127) / 255 = 122,
        // so alpha is 222.
        const unsigned alpha = outlineOnly ? cover : fill + (cover * (255 - fill) + 127) / 255;
        unsigned colour = outlineOnly ? cover : fill;
        // Straight alpha divides the fill back out: fill 100 at alpha 222 gives 115. Alpha 0 is
        // handled first, as it would divide by zero.
        if (!m_premultiplied)
            colour = !alpha ? 0 : outlineOnly ? 255 : (fill * 255 + alpha / 2) / alpha;
        rgba[i * 4 + 0] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = static_cast<unsigned char>(colour);
        rgba[i * 4 + 3] = static_cast<unsigned char>(alpha);
    }

    std::optional<GlyphPage::Slot> slot;
    // Only the newest page is tried; space left on earlier ones is not searched.
    if (!m_pages.empty())
        slot = m_pages.back()->allocate(bitmap.width, bitmap.height);
    if (!slot) {
        auto page = std::make_unique<GlyphPage>(m_pageSize);
        slot = page->allocate(bitmap.width, bitmap.height);
        if (!slot)
            return glyph;                       // larger than a whole page
        // The page is kept only once the glyph fits, so an oversized glyph adds no empty page.
        // From here the last page is the one that owns the slot.
        m_pages.push_back(std::move(page));
    }
    m_pages.back()->write(*slot, bitmap.width, bitmap.height, rgba.data());

    const float size = static_cast<float>(m_pageSize);
    glyph.page = static_cast<int>(m_pages.size()) - 1;
    glyph.x = slot->x;
    glyph.y = slot->y;
    glyph.width = bitmap.width;
    glyph.height = bitmap.height;
    // size is a float, so these are not integer divisions: x 256 on a 1024 page gives 0.25.
    glyph.uv = {slot->x / size, slot->y / size, bitmap.width / size, bitmap.height / size};
    return glyph;
}

} // namespace engine
