#pragma once
#include "engine/render/Renderer.h"

namespace engine {

// A renderer that computes nothing on the GPU: headless runs and logic tests.
// It still counts what would have been drawn.
class NullRenderer : public Renderer {
public:
    void beginFrame(const FrameInfo& frame) override;
    void endFrame() override;

    [[nodiscard]] bool isNull() const override { return true; }
    [[nodiscard]] size_t drawCallCount() const override { return m_lastDrawCalls; }
    [[nodiscard]] const FrameInfo& frame() const { return m_frame; }
    [[nodiscard]] size_t frameCount() const { return m_frames; }

protected:
    void countDrawCall() { ++m_drawCalls; }

private:
    FrameInfo m_frame;
    size_t m_drawCalls = 0;
    size_t m_lastDrawCalls = 0;
    size_t m_frames = 0;
};

} // namespace engine
