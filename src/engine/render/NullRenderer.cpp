/*
 * Draws nothing itself: it runs the base class's frame start and finish, keeps the latest
 * FrameInfo and counts finished frames.
 */
#include "engine/render/NullRenderer.h"

namespace engine {

void NullRenderer::beginFrame(const FrameInfo& frame)
{
    m_frame = frame;
    startFrame(frame);
}

void NullRenderer::endFrame()
{
    finishFrame();
    ++m_frames;
}

} // namespace engine
