#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color4B.h"

namespace engine {

// RGBA8 pixels on the CPU, rows top-down. Decoded images are premultiplied (see Texture.h);
// images read back from the GPU are premultiplied too.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color4B fill = {0, 0, 0, 0}, bool premultiplied = true);
    // Takes `rgba` (width x height x 4 bytes, rows top-down); a wrong size gives an empty image.
    [[nodiscard]] static Image fromPixels(int width, int height, std::vector<uint8_t> rgba, bool premultiplied);

    // PNG or JPEG. Nothing when the file is missing or not an image.
    [[nodiscard]] static std::optional<Image> load(const std::string& path);
    [[nodiscard]] static std::optional<Image> decode(std::span<const uint8_t> bytes);

    // Writes straight alpha, as PNG files expect.
    [[nodiscard]] bool savePng(const std::string& path) const;

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    [[nodiscard]] bool empty() const { return m_width <= 0 || m_height <= 0; }
    [[nodiscard]] bool premultiplied() const { return m_premultiplied; }
    [[nodiscard]] const uint8_t* data() const { return m_pixels.data(); }
    [[nodiscard]] uint8_t* data() { return m_pixels.data(); }

    [[nodiscard]] Color4B pixel(int x, int y) const;   // (0, 0) is the top-left; outside gives transparent
    void setPixel(int x, int y, Color4B c);

    void premultiply();
    void flipVertically();

private:
    int m_width = 0;
    int m_height = 0;
    bool m_premultiplied = true;
    std::vector<uint8_t> m_pixels;
};

} // namespace engine
