#pragma once
#include "engine/render/Renderer.h"

namespace engine {

// A renderer that draws nothing: headless runs and logic tests. It records and batches
// exactly as the GL backend does, so its counts are the GL backend's counts.
class NullRenderer : public Renderer {
public:
    void beginFrame(const FrameInfo& frame) override;
    void endFrame() override;

    [[nodiscard]] bool isNull() const override { return true; }
    [[nodiscard]] size_t drawCallCount() const override { return lastFrameStats().drawCalls; }
    [[nodiscard]] const FrameInfo& frame() const { return m_frame; }
    [[nodiscard]] size_t frameCount() const { return m_frames; }

private:
    FrameInfo m_frame;
    size_t m_frames = 0;
};

} // namespace engine
