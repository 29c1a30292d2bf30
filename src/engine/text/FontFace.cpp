/*
 * Opens a font through SDL_ttf from bytes held in memory, and answers metrics and coverage bitmaps
 * for single characters. Every face on the same path shares one copy of the bytes, which must
 * outlive the SDL_ttf fonts reading them. A character is first resolved to a face and code point
 * that can show it, and the result is cached with its metrics. Rasterizing skips that step and
 * draws from the face's own fonts, so callers resolve first and then ask the resolved face.
 */
#include "engine/text/FontFace.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <mutex>
#include <unordered_map>

#include "engine/files/Files.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Atomic, so faces opened on different threads still get different ids. GlyphAtlas builds its keys
// from them.
std::atomic<unsigned> g_nextFaceId{1};

// Alpha of an ARGB8888 surface, as SDL_ttf's blended glyphs are.
std::vector<unsigned char> alphaOf(SDL_Surface* surface)
{
    std::vector<unsigned char> alpha(static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h));
    if (SDL_MUSTLOCK(surface))
        SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface may pad them; the result is
        // packed at exactly w bytes a row.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        // Alpha is the top byte of the packed pixel on any byte order: 0x80FFFFFF gives 128.
        for (int x = 0; x < surface->w; ++x)
            alpha[static_cast<size_t>(y) * surface->w + x] = static_cast<unsigned char>(row[x] >> 24);
    }
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    return alpha;
}

// The caller frees the returned surface. It is null when rendering or conversion fails; the
// unconverted surface is freed in either case.
SDL_Surface* renderGlyph(TTF_Font* font, char32_t codePoint)
{
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255});
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    return surface;
}

// The bytes of a font file, shared by every face open on it. Glyphs are read from
// memory then: a face on the file itself reads and seeks it for each new glyph.
std::shared_ptr<const std::vector<unsigned char>> fontBytes(const std::string& path)
{
    static std::mutex guard;
    // Weak pointers, so the bytes go away with the last face that uses them and a later open reads
    // the file again.
    static std::unordered_map<std::string, std::weak_ptr<const std::vector<unsigned char>>> files;
    // Held during the read too, so two threads opening the same font do not both load it.
    const std::lock_guard lock(guard);
    if (auto held = files[path].lock())
        return held;
    std::optional<std::vector<unsigned char>> read = Files::readPath(path);
    // SDL takes the length as an int, so a larger file is refused rather than cut short by the
    // cast. The entry in the map stays empty and the next call tries again.
    if (!read || read->empty() || read->size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        return nullptr;
    auto bytes = std::make_shared<std::vector<unsigned char>>(std::move(*read));
    files[path] = bytes;
    return bytes;
}

TTF_Font* openFromMemory(const std::vector<unsigned char>& bytes, int pixelSize, int faceIndex)
{
    // SDL reads this buffer in place and makes no copy, so it must stay alive and unmoved until
    // the font is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream to SDL_ttf, which closes it with the font, or at once if opening
    // fails.
    return rw ? TTF_OpenFontIndexRW(rw, 1, pixelSize, faceIndex) : nullptr;
}

} // namespace

std::unique_ptr<FontFace> FontFace::open(const std::string& path, int faceIndex, int pixelSize, int outline)
{
    // TTF_Init counts its calls, so each successful one needs a TTF_Quit: on the failure path
    // below, or in the destructor. An empty path returns before the count is raised.
    if (path.empty() || TTF_Init() != 0)
        return nullptr;
    // Out-of-range values are pulled in, not refused: size 0 becomes 1 and 900 becomes 512.
    // FontRegistry clamps to the same limits before it builds its keys.
    pixelSize = std::clamp(pixelSize, 1, 512);
    outline = std::clamp(outline, 0, 4);
    auto bytes = fontBytes(path);
    TTF_Font* font = bytes ? openFromMemory(*bytes, pixelSize, faceIndex) : nullptr;
    // The outline width is a setting of the whole TTF_Font, so the outline needs a font of its
    // own; with one font, the fill and the metrics would be outlined as well.
    TTF_Font* outlineFont = font && outline > 0 ? openFromMemory(*bytes, pixelSize, faceIndex) : nullptr;
    if (!font || (outline > 0 && !outlineFont)) {
        if (font)
            TTF_CloseFont(font);
        TTF_Quit();
        return nullptr;
    }
    if (outlineFont)
        TTF_SetFontOutline(outlineFont, outline);
    // Moving the shared pointer leaves the buffer where it is, so the fonts' streams stay valid.
    return std::unique_ptr<FontFace>(
        new FontFace(path, faceIndex, pixelSize, outline, std::move(bytes), font, outlineFont));
}

FontFace::FontFace(std::string path, int faceIndex, int pixelSize, int outline, Bytes bytes, TTF_Font* font,
                   TTF_Font* outlineFont)
    : m_path(std::move(path)), m_faceIndex(faceIndex), m_pixelSize(pixelSize), m_outline(outline),
      m_id(g_nextFaceId++), m_bytes(std::move(bytes)), m_font(font), m_outlineFont(outlineFont)
{
    // Taken from the plain font, so line spacing does not depend on the outline width.
    m_lineHeight = static_cast<float>(TTF_FontLineSkip(m_font));
    m_ascent = static_cast<float>(TTF_FontAscent(m_font));
}

FontFace::~FontFace()
{
    // The fonts are closed here, before m_bytes is released with the other members, because they
    // read from it. TTF_Quit comes last, after everything it serves is closed.
    if (m_outlineFont)
        TTF_CloseFont(m_outlineFont);
    TTF_CloseFont(m_font);
    TTF_Quit();
}

bool FontFace::hasGlyph(char32_t codePoint) const
{
    return TTF_GlyphIsProvided32(m_font, codePoint) != 0;
}

FontFace::Resolved FontFace::resolve(char32_t codePoint) const
{
    return entry(codePoint).resolved;
}

FontMetrics::Glyph FontFace::glyph(char32_t codePoint) const
{
    return entry(codePoint).metrics;
}

// Finds or makes the cached answer for a character. References into the map survive later
// insertions, so returning one is fine while the cache grows.
const FontFace::Entry& FontFace::entry(char32_t codePoint) const
{
    if (const auto it = m_cache.find(codePoint); it != m_cache.end())
        return it->second;
    Resolved resolved{this, codePoint};
    if (!hasGlyph(codePoint)) {
        // Asks only what the fallback itself has, so the search goes one face deep and two faces
        // naming each other cannot loop. A character both lack becomes the replacement character,
        // this face's before the fallback's, and finally '?' without a check.
        if (m_fallback && m_fallback->hasGlyph(codePoint))
            resolved = {m_fallback, codePoint};
        else if (hasGlyph(Utf8::kReplacement))
            resolved = {this, Utf8::kReplacement};
        else if (m_fallback && m_fallback->hasGlyph(Utf8::kReplacement))
            resolved = {m_fallback, Utf8::kReplacement};
        else
            resolved = {this, U'?'};
    }
    // Measured on the resolved face, so the advance matches the glyph that will be drawn.
    return m_cache.emplace(codePoint, Entry{resolved, resolved.face->ownMetrics(resolved.codePoint)}).first->second;
}

FontMetrics::Glyph FontFace::ownMetrics(char32_t codePoint) const
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(m_font, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0)
        return {};
    // Ink from x 1 to 9 and y -2 to 10 gives bearings 1 and 10, width 8 and height 12.
    return {static_cast<float>(advance), static_cast<float>(minX), static_cast<float>(maxY),
            static_cast<float>(maxX - minX), static_cast<float>(maxY - minY)};
}

FontFace::Bitmap FontFace::rasterize(char32_t codePoint) const
{
    Bitmap bitmap;
    SDL_Surface* fillSurface = renderGlyph(m_font, codePoint);
    if (!fillSurface)
        return bitmap;
    // If only the outline fails to render, the glyph goes on with its fill alone.
    SDL_Surface* outlineSurface = m_outlineFont ? renderGlyph(m_outlineFont, codePoint) : nullptr;
    const std::vector<unsigned char> fill = alphaOf(fillSurface);
    const int fillW = fillSurface->w, fillH = fillSurface->h;

    // The outlined glyph is drawn 2 x outline wider and higher around the same
    // centre; both go into the outlined frame, the fill shifted by the outline.
    int frameW = fillW, frameH = fillH, shiftX = 0, shiftY = 0;
    std::vector<unsigned char> ring;
    if (outlineSurface) {
        frameW = outlineSurface->w;
        frameH = outlineSurface->h;
        shiftX = (frameW - fillW) / 2;
        shiftY = (frameH - fillH) / 2;
        ring = alphaOf(outlineSurface);
    }
    // Takes frame coordinates and gives 0 in the border that only the outline reaches.
    const auto fillAt = [&](int x, int y) -> unsigned char {
        const int fx = x - shiftX, fy = y - shiftY;
        return fx >= 0 && fy >= 0 && fx < fillW && fy < fillH ? fill[static_cast<size_t>(fy) * fillW + fx] : 0;
    };
    // The larger of both coverages, so the outline is never weaker than the fill it lies under.
    const auto coverAt = [&](int x, int y) -> unsigned char {
        return std::max(fillAt(x, y), ring.empty() ? static_cast<unsigned char>(0) : ring[static_cast<size_t>(y) * frameW + x]);
    };

    // Crop to the ink so that the atlas holds no empty rows of the line box.
    int x0 = frameW, y0 = frameH, x1 = -1, y1 = -1;
    for (int y = 0; y < frameH; ++y) {
        for (int x = 0; x < frameW; ++x) {
            if (coverAt(x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    // x1 is still -1 when no pixel has coverage, as for a space; the bitmap then stays 0 x 0.
    if (x1 >= 0) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        // Only minX is used, for the offset below. With ascent 20 and no outline, ink down to row
        // 17 puts the bottom at 20 - 18 = 2 above the baseline. With an outline of 2 the ink
        // reaches frame row 21, and 20 - (22 - 2) = 0, two pixels lower.
        TTF_GlyphMetrics32(m_font, codePoint, &minX, &maxX, &minY, &maxY, &advance);
        bitmap.width = x1 - x0 + 1;
        bitmap.height = y1 - y0 + 1;
        // Row r of the fill surface lies just below ascent - r; its column 0 is at the pen, or at a negative bearing.
        bitmap.offset = {static_cast<float>(x0 - shiftX + std::min(0, minX)),
                         m_ascent - static_cast<float>(y1 + 1 - shiftY)};
        bitmap.fill.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
        // Sized only when there is an outline, since GlyphAtlas takes an empty vector to mean
        // none.
        if (!ring.empty())
            bitmap.outline.resize(bitmap.fill.size());
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                const size_t i = static_cast<size_t>(y) * bitmap.width + x;
                bitmap.fill[i] = fillAt(x0 + x, y0 + y);
                if (!ring.empty())
                    bitmap.outline[i] = coverAt(x0 + x, y0 + y);
            }
        }
    }
    SDL_FreeSurface(fillSurface);
    if (outlineSurface)
        SDL_FreeSurface(outlineSurface);
    return bitmap;
}

} // namespace engine
