/*
 * Collects the glyphs that labels ask for and brings the changed parts of the atlas pages to
 * textures. glyph and outlineGlyph pass through note, which widens a pending rectangle for the
 * page, and upload sends these rectangles and clears the dirty marks. A page has no texture until
 * its first upload, so pageTexture must be asked afterwards. The uploaders themselves sit in one
 * process-wide list, ordered by last use.
 */
#include "engine/label/GlyphPageUploader.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

using Kept = std::vector<std::pair<const Renderer*, std::unique_ptr<GlyphPageUploader>>>;

// The entries hold unique_ptrs, so a reference from forRenderer survives reordering of the list;
// it ends when its entry is evicted or released.
Kept& uploaders()                                   // the most recently used last
{
    static Kept kept;
    return kept;
}

uint64_t g_nextSerial = 1;

// Rows y0..y1 and columns x0..x1 of a page, as an image of their own.
Image cut(const GlyphPage& page, int x0, int y0, int x1, int y1, bool premultiplied)
{
    const int width = x1 - x0, height = y1 - y0, size = page.size();
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y)
        std::memcpy(rgba.data() + static_cast<size_t>(y) * width * 4,
                    page.pixels().data() + (static_cast<size_t>(y0 + y) * size + x0) * 4, static_cast<size_t>(width) * 4);
    return Image::fromPixels(width, height, std::move(rgba), premultiplied);
}

} // namespace

GlyphPageUploader::GlyphPageUploader(Renderer& renderer) : m_renderer(renderer), m_serial(g_nextSerial++)
{
}

GlyphPageUploader& GlyphPageUploader::forRenderer(Renderer& renderer)
{
    Kept& kept = uploaders();
    if (!kept.empty() && kept.back().first == &renderer)
        return *kept.back().second;
    const auto it = std::find_if(kept.begin(), kept.end(), [&](const auto& entry) { return entry.first == &renderer; });
    if (it != kept.end()) {
        // Moves the found entry to the back and keeps the order of the rest: asking for A in [A,
        // B] gives [B, A], so the front is the one to evict next.
        std::rotate(it, it + 1, kept.end());
    } else {
        if (kept.size() >= kKeptUploaders)
            kept.erase(kept.begin());
        kept.emplace_back(&renderer, std::make_unique<GlyphPageUploader>(renderer));
    }
    return *kept.back().second;
}

// Entries are matched by address alone, so a renderer has to be released before it dies; another
// one created at the same address would otherwise be given the old atlas and textures.
void GlyphPageUploader::release(const Renderer& renderer)
{
    std::erase_if(uploaders(), [&](const auto& entry) { return entry.first == &renderer; });
}

const GlyphAtlas::Glyph& GlyphPageUploader::glyph(const FontFace& face, char32_t codePoint)
{
    return note(m_atlas.glyph(face, codePoint));
}

const GlyphAtlas::Glyph& GlyphPageUploader::outlineGlyph(const FontFace& face, char32_t codePoint)
{
    return note(m_atlas.outlineGlyph(face, codePoint));
}

const GlyphAtlas::Glyph& GlyphPageUploader::note(const GlyphAtlas::Glyph& glyph)
{
    // A glyph without a page has no pixels to upload.
    if (glyph.page < 0)
        return glyph;
    // The resize comes before the reference below is taken, as growing the vector would leave it
    // dangling.
    if (m_pages.size() < m_atlas.pageCount())
        m_pages.resize(m_atlas.pageCount());
    PageState& state = m_pages[static_cast<size_t>(glyph.page)];
    if (!m_atlas.page(static_cast<size_t>(glyph.page)).isDirty())
        return glyph;                              // on the GPU already
    const int x1 = glyph.x + glyph.width, y1 = glyph.y + glyph.height;
    if (!state.pending) {
        state.pending = true;
        state.x0 = glyph.x;
        state.y0 = glyph.y;
        state.x1 = x1;
        state.y1 = y1;
    } else {
        // The rectangle grows to cover both: x 2 to 10 joined with 20 to 28 becomes 2 to 28, the
        // gap included. A known glyph asked for again on a page that is still dirty is joined in
        // as well.
        state.x0 = std::min(state.x0, glyph.x);
        state.y0 = std::min(state.y0, glyph.y);
        state.x1 = std::max(state.x1, x1);
        state.y1 = std::max(state.y1, y1);
    }
    m_pending = true;
    return glyph;
}

void GlyphPageUploader::upload()
{
    if (!m_pending)
        return;
    m_pending = false;
    const bool premultiplied = m_atlas.premultiplied();
    for (size_t i = 0; i < m_pages.size(); ++i) {
        GlyphPage& page = m_atlas.page(i);
        PageState& state = m_pages[i];
        if (!page.isDirty())
            continue;
        const int size = page.size();
        // The first upload needs the whole page, as there is no texture yet to update in part.
        if (!state.texture) {
            state.texture = m_renderer.createTexture(cut(page, 0, 0, size, size, premultiplied));
        } else if (state.pending) {
            m_renderer.updateTexture(*state.texture, state.x0, state.y0,
                                     cut(page, state.x0, state.y0, state.x1, state.y1, premultiplied));
        } else {
            // The page is dirty but no glyph was noted, as can happen when the atlas is changed
            // through atlas(). The changed area is unknown, so the whole page is sent.
            m_renderer.updateTexture(*state.texture, 0, 0, cut(page, 0, 0, size, size, premultiplied));
        }
        ++m_uploads;
        state.pending = false;
        page.clearDirty();
    }
}

// Null for a page that is out of range or has not been uploaded yet; callers have to check.
const Texture* GlyphPageUploader::pageTexture(int page) const
{
    if (page < 0 || static_cast<size_t>(page) >= m_pages.size())
        return nullptr;
    return m_pages[static_cast<size_t>(page)].texture.get();
}

} // namespace engine
