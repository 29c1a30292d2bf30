#pragma once
#include <cstdint>
#include <memory>

#include "engine/math/Size.h"

namespace engine {

// Pixels on the GPU, or only their size on the null backend, so headless runs still
// compute geometry. Textures are made by Renderer::createTexture and shared through
// shared_ptr (the texture cache, sprites); a draw never keeps one alive by itself.
//
// Alpha: textures hold premultiplied alpha. Image premultiplies when it decodes, render
// targets are drawn premultiplied, and the default blend is ONE, ONE_MINUS_SRC_ALPHA.
// A texture made from straight pixels reports premultiplied() false and is then drawn
// with SRC_ALPHA, ONE_MINUS_SRC_ALPHA instead.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    Texture(int width, int height, bool premultiplied, bool flippedY = false);
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    [[nodiscard]] Size size() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    [[nodiscard]] bool premultiplied() const { return m_premultiplied; }
    // Rows stored bottom-up (render targets): v = 0 is then the bottom of the picture.
    [[nodiscard]] bool flippedY() const { return m_flippedY; }
    // Unique for the process, so batches never confuse a new texture with a freed one.
    [[nodiscard]] uint64_t serial() const { return m_serial; }
    [[nodiscard]] virtual uint32_t glName() const { return 0; }

private:
    int m_width;
    int m_height;
    bool m_premultiplied;
    bool m_flippedY;
    uint64_t m_serial;
};

} // namespace engine
