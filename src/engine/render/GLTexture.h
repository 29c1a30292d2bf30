#pragma once
#include <cstdint>
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

class Image;

// A texture in GL memory (RGBA8, linear filtering, clamped edges). It frees its name only
// while the renderer that made it, and so its context, is still alive.
class GLTexture : public Texture {
public:
    GLTexture(int width, int height, bool premultiplied, bool flippedY, const uint8_t* rgba,
              std::weak_ptr<const void> context);
    ~GLTexture() override;

    [[nodiscard]] uint32_t glName() const override { return m_name; }
    void update(int x, int y, const Image& pixels);

private:
    uint32_t m_name = 0;
    std::weak_ptr<const void> m_context;
};

} // namespace engine
