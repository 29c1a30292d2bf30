#pragma once
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

// An off-screen framebuffer whose colour lands in a texture (premultiplied, rows bottom-up).
// The null backend's targets have a size-only texture.
class RenderTarget {
public:
    explicit RenderTarget(std::shared_ptr<Texture> texture) : m_texture(std::move(texture)) {}
    virtual ~RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return m_texture; }
    [[nodiscard]] int width() const { return m_texture->width(); }
    [[nodiscard]] int height() const { return m_texture->height(); }
    [[nodiscard]] virtual uint32_t glFramebuffer() const { return 0; }

private:
    std::shared_ptr<Texture> m_texture;
};

} // namespace engine
