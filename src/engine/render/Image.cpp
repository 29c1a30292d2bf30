/*
 * Holds RGBA8 pixels in one gapless buffer and converts between files, SDL surfaces and that
 * buffer. Loading from a path and decoding from memory both pass through fromSurface(), which
 * turns the surface into RGBA and premultiplies it; savePng() reverses the multiplication on a
 * copy. The premultiplied flag travels with the pixels and keeps the conversion from being applied
 * twice.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
uint8_t mulDiv255(unsigned v, unsigned a) { return static_cast<uint8_t>((v * a + 127) / 255); }

// Takes ownership of the surface and frees it, also when the conversion fails. Null, SDL_image's
// sign of failure, gives nothing.
std::optional<Image> fromSurface(SDL_Surface* loaded)
{
    if (!loaded)
        return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba)
        return std::nullopt;
    std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    // Copied row by row because a surface's pitch may be larger than width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels.data() + static_cast<size_t>(y) * rgba->w * 4, src + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    // Marked as straight alpha, otherwise premultiply() below would return without doing anything.
    Image image = Image::fromPixels(rgba->w, rgba->h, std::move(pixels), false);
    SDL_FreeSurface(rgba);
    image.premultiply();
    return image;
}

} // namespace

// Negative sizes become 0. The fill is stored as given: the flag only says how to read it, so a
// premultiplied image needs a fill that is already multiplied.
Image::Image(int width, int height, Color4B fill, bool premultiplied)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_premultiplied(premultiplied),
      m_pixels(static_cast<size_t>(m_width) * m_height * 4)
{
    for (size_t i = 0; i < m_pixels.size(); i += 4) {
        m_pixels[i] = fill.r;
        m_pixels[i + 1] = fill.g;
        m_pixels[i + 2] = fill.b;
        m_pixels[i + 3] = fill.a;
    }
}

Image Image::fromPixels(int width, int height, std::vector<uint8_t> rgba, bool premultiplied)
{
    Image image;
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4)
        return image;
    image.m_width = width;
    image.m_height = height;
    image.m_premultiplied = premultiplied;
    image.m_pixels = std::move(rgba);
    return image;
}

std::optional<Image> Image::load(const std::string& path)
{
    return fromSurface(IMG_Load(path.c_str()));
}

std::optional<Image> Image::decode(std::span<const uint8_t> bytes)
{
    if (bytes.empty())
        return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream, whether or not decoding succeeds.
    return fromSurface(IMG_Load_RW(rw, 1));
}

bool Image::savePng(const std::string& path) const
{
    if (empty())
        return false;
    std::vector<uint8_t> straight = m_pixels;
    if (m_premultiplied) {
        for (size_t i = 0; i < straight.size(); i += 4) {
            const unsigned a = straight[i + 3];
            // Divides by alpha with rounding: 100 at alpha 128 gives 25564 / 128 = 199, so a
            // colour that was 200 before premultiplying may come back one off. Alpha 0 has no
            // colour to recover and would divide by zero. The cap matters when a channel exceeds
            // its alpha: 200 at alpha 100 would give 510.
            for (size_t c = 0; c < 3; ++c)
                straight[i + c] = a == 0 ? 0 : static_cast<uint8_t>(std::min(255u, (straight[i + c] * 255u + a / 2) / a));
        }
    }
    // The surface borrows the memory of straight, which must therefore outlive it; freeing the
    // surface leaves the pixels alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), m_width, m_height, 32, m_width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return false;
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

Color4B Image::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return {0, 0, 0, 0};
    const uint8_t* p = m_pixels.data() + (static_cast<size_t>(y) * m_width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Color4B c)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    uint8_t* p = m_pixels.data() + (static_cast<size_t>(y) * m_width + x) * 4;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Image::premultiply()
{
    if (m_premultiplied)
        return;
    for (size_t i = 0; i < m_pixels.size(); i += 4) {
        const unsigned a = m_pixels[i + 3];
        m_pixels[i] = mulDiv255(m_pixels[i], a);
        m_pixels[i + 1] = mulDiv255(m_pixels[i + 1], a);
        m_pixels[i + 2] = mulDiv255(m_pixels[i + 2], a);
    }
    m_premultiplied = true;
}

void Image::flipVertically()
{
    const size_t row = static_cast<size_t>(m_width) * 4;
    // With an odd height the middle row stays put: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < m_height / 2; ++y)
        std::swap_ranges(m_pixels.begin() + y * row, m_pixels.begin() + (y + 1) * row,
                         m_pixels.begin() + (m_height - 1 - y) * row);
}

} // namespace engine
