#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

class FontFace;
class Renderer;

// The glyph atlas of one renderer and the textures of its pages. Labels ask it
// for glyphs while they build their quads, then call upload(): a new page goes
// to the renderer whole, a page that gained glyphs only by the rectangle that
// changed. One uploader per renderer, shared by every label it draws; the
// uploaders of the two renderers used last are kept, so the atlases of renderers
// that are gone (tests make one per harness) do not pile up.
class GlyphPageUploader {
public:
    static constexpr size_t kKeptUploaders = 2;

    explicit GlyphPageUploader(Renderer& renderer);

    // The uploader of `renderer`, made on first use.
    [[nodiscard]] static GlyphPageUploader& forRenderer(Renderer& renderer);
    // Drops the uploader of a renderer that is going away (its textures with it).
    static void release(const Renderer& renderer);
    // Unique in the process: labels tell by it whether their quads come from this atlas.
    [[nodiscard]] uint64_t serial() const { return m_serial; }

    [[nodiscard]] const GlyphAtlas::Glyph& glyph(const FontFace& face, char32_t codePoint);
    [[nodiscard]] const GlyphAtlas::Glyph& outlineGlyph(const FontFace& face, char32_t codePoint);
    void upload();
    [[nodiscard]] const Texture* pageTexture(int page) const;

    [[nodiscard]] GlyphAtlas& atlas() { return m_atlas; }
    [[nodiscard]] size_t uploadCount() const { return m_uploads; }   // createTexture and updateTexture calls

private:
    struct PageState {
        std::shared_ptr<Texture> texture;
        bool pending = false;                    // glyphs written since the last upload
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;       // their bounds in page pixels
    };

    const GlyphAtlas::Glyph& note(const GlyphAtlas::Glyph& glyph);

    Renderer& m_renderer;
    uint64_t m_serial;
    GlyphAtlas m_atlas;
    std::vector<PageState> m_pages;
    bool m_pending = false;
    size_t m_uploads = 0;
};

} // namespace engine
