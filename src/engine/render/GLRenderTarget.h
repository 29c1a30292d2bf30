#pragma once
#include <cstdint>
#include <memory>

#include "engine/render/RenderTarget.h"

namespace engine {

// A GL framebuffer object: a colour texture plus a depth-stencil buffer for stencil clips.
class GLRenderTarget : public RenderTarget {
public:
    GLRenderTarget(int width, int height, std::weak_ptr<const void> context);
    ~GLRenderTarget() override;

    [[nodiscard]] uint32_t glFramebuffer() const override { return m_framebuffer; }
    [[nodiscard]] bool complete() const { return m_complete; }

private:
    uint32_t m_framebuffer = 0;
    uint32_t m_depthStencil = 0;
    bool m_complete = false;
    std::weak_ptr<const void> m_context;
};

} // namespace engine
