#include "engine/render/NullRenderer.h"

namespace engine {

void NullRenderer::beginFrame(const FrameInfo& frame)
{
    m_frame = frame;
    m_drawCalls = 0;
}

void NullRenderer::endFrame()
{
    m_lastDrawCalls = m_drawCalls;
    ++m_frames;
}

} // namespace engine
