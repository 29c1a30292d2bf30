#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/text/FontMetrics.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// One TrueType face opened at one pixel size (one design unit a pixel) with
// an outline width, through SDL2_ttf. Metrics and glyphs of characters the
// face lacks come from its fallback face, else from the replacement character.
class FontFace final : public FontMetrics {
public:
    struct Resolved {
        const FontFace* face = nullptr;
        char32_t codePoint = 0;
    };
    // Coverage of one glyph, rows top-down; the outline coverage includes the glyph.
    struct Bitmap {
        int width = 0;
        int height = 0;
        Vec2 offset;                                  // bottom-left corner from the pen on the baseline, y up
        std::vector<unsigned char> fill;
        std::vector<unsigned char> outline;           // empty without an outline
    };

    // nullptr when the file is missing or not a font.
    [[nodiscard]] static std::unique_ptr<FontFace> open(const std::string& path, int faceIndex, int pixelSize,
                                                        int outline = 0);
    ~FontFace() override;
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    [[nodiscard]] Glyph glyph(char32_t codePoint) const override;
    [[nodiscard]] float lineHeight() const override { return m_lineHeight; }
    [[nodiscard]] float ascent() const override { return m_ascent; }

    [[nodiscard]] bool hasGlyph(char32_t codePoint) const;
    [[nodiscard]] Resolved resolve(char32_t codePoint) const;
    // This face's own glyph (resolve first for characters it may lack); empty for blanks.
    [[nodiscard]] Bitmap rasterize(char32_t codePoint) const;

    void setFallback(const FontFace* fallback) { m_fallback = fallback == this ? nullptr : fallback; }
    [[nodiscard]] const FontFace* fallback() const { return m_fallback; }
    [[nodiscard]] const std::string& path() const { return m_path; }
    [[nodiscard]] int faceIndex() const { return m_faceIndex; }
    [[nodiscard]] int pixelSize() const { return m_pixelSize; }
    [[nodiscard]] int outline() const { return m_outline; }
    [[nodiscard]] unsigned id() const { return m_id; }    // unique among the faces of this process

private:
    struct Entry {
        Resolved resolved;
        Glyph metrics;
    };

    using Bytes = std::shared_ptr<const std::vector<unsigned char>>;
    FontFace(std::string path, int faceIndex, int pixelSize, int outline, Bytes bytes, TTF_Font* font,
             TTF_Font* outlineFont);
    [[nodiscard]] Glyph ownMetrics(char32_t codePoint) const;
    [[nodiscard]] const Entry& entry(char32_t codePoint) const;

    std::string m_path;
    int m_faceIndex;
    int m_pixelSize;
    int m_outline;
    unsigned m_id;
    Bytes m_bytes;                                // the font file, read once; the fonts below read it
    TTF_Font* m_font;
    TTF_Font* m_outlineFont;
    float m_lineHeight = 0;
    float m_ascent = 0;
    const FontFace* m_fallback = nullptr;
    mutable std::unordered_map<char32_t, Entry> m_cache;
};

} // namespace engine
