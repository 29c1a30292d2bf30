#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/text/GlyphPage.h"

namespace engine {

class FontFace;

// The glyph images of every label, rasterised once per (face, code point); a
// face stands for one font file, size and outline. Glyphs are white, the
// outline black under them, so a label's colour tints the fill and leaves the
// outline black. Pixels are premultiplied by alpha unless asked otherwise.
// Characters the face lacks come from its fallback face or the replacement
// character. Pages are 1024 x 1024; the renderer uploads those marked dirty.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;

    struct Glyph {
        int page = -1;                          // -1: nothing to draw (blank, or too big for a page)
        int x = 0, y = 0, width = 0, height = 0;   // in page pixels, from the page's top-left
        Rect uv;                                // the same in 0..1; origin at the top-left pixel
        Vec2 offset;                            // quad's bottom-left from the pen on the baseline, y up
    };

    explicit GlyphAtlas(bool premultiplied = true, int pageSize = kPageSize);

    // The reference stays valid until clear().
    [[nodiscard]] const Glyph& glyph(const FontFace& face, char32_t codePoint);
    // The outline's coverage alone (the glyph included), white: labels draw it
    // under the fill, tinted with the outline's colour. Blank without an outline.
    [[nodiscard]] const Glyph& outlineGlyph(const FontFace& face, char32_t codePoint);
    [[nodiscard]] size_t pageCount() const { return m_pages.size(); }
    [[nodiscard]] GlyphPage& page(size_t index) { return *m_pages[index]; }
    [[nodiscard]] bool premultiplied() const { return m_premultiplied; }
    void clear();                               // drops every glyph and page

private:
    Glyph rasterize(const FontFace& face, char32_t codePoint, bool outlineOnly);

    bool m_premultiplied;
    int m_pageSize;
    std::vector<std::unique_ptr<GlyphPage>> m_pages;
    std::unordered_map<uint64_t, Glyph> m_glyphs;
};

} // namespace engine
