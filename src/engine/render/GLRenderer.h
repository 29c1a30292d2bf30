#pragma once
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class GLCommandPlayer;

// The OpenGL 3.3 core backend (through libepoxy). It needs the window's context to be
// current when it is made and whenever it is used; the default framebuffer needs 8 stencil
// bits for stencil clips. A frame is played in chunks while it is still being recorded.
class GLRenderer : public Renderer {
public:
    GLRenderer();   // throws std::runtime_error without a current GL 3.3 core context
    ~GLRenderer() override;

    void beginFrame(const FrameInfo& frame) override;
    void endFrame() override;

    [[nodiscard]] bool isNull() const override { return false; }
    [[nodiscard]] size_t drawCallCount() const override { return lastFrameStats().drawCalls; }

    [[nodiscard]] std::shared_ptr<Texture> createTexture(const Image& image) override;
    void updateTexture(Texture& texture, int x, int y, const Image& pixels) override;
    [[nodiscard]] std::shared_ptr<RenderTarget> createRenderTarget(int width, int height) override;
    [[nodiscard]] Image readPixels(const RenderTarget& target) override;
    [[nodiscard]] Image captureFrameImage() override;

protected:
    void play(const CommandList& list, size_t fromCommand) override;

private:
    std::shared_ptr<const int> m_context;        // textures and targets free GL names only while it lives
    std::unique_ptr<GLCommandPlayer> m_player;
};

} // namespace engine
