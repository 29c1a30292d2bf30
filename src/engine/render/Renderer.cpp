/*
 * Records draws, clips and target switches into a command list, and hands its unplayed tail to
 * play() whenever enough indices pile up. startFrame resets all state; finishFrame plays what is
 * left and keeps the list as the last frame. Clip state and pixel scale belong to the current
 * target, so entering a target stacks them and leaving it brings them back. The base class plays
 * nothing and makes textures that hold only a size.
 */
#include "engine/render/Renderer.h"

#include <SDL_log.h>

namespace engine {

namespace {

Vec2 pixelsPerUnit(Size design, Size pixels)
{
    // A design size without area falls back to scale 1 instead of dividing by zero. Otherwise 320
    // units on 640 pixels give 2.
    if (design.width <= 0 || design.height <= 0)
        return {1, 1};
    return {pixels.width / design.width, pixels.height / design.height};
}

} // namespace

std::shared_ptr<Texture> Renderer::createTexture(const Image& image)
{
    return std::make_shared<Texture>(image.width(), image.height(), image.premultiplied());
}

void Renderer::updateTexture(Texture&, int, int, const Image&) {}

std::shared_ptr<RenderTarget> Renderer::createRenderTarget(int width, int height)
{
    return std::make_shared<RenderTarget>(std::make_shared<Texture>(width, height, true, true));
}

void Renderer::play(const CommandList&, size_t) {}

void Renderer::afterDraw()
{
    // The default threshold is 512 quads, 3072 indices. If flush returns early the indices stay
    // unsealed, so the next draw simply asks again.
    if (m_list.unsealedIndices() >= m_chunkIndices)
        flush();
}

void Renderer::drawQuad(const DrawState& state, const Quad& quad)
{
    if (!accepting())
        return;
    m_list.addQuad(state, quad, m_pixelScale);
    afterDraw();
}

void Renderer::drawQuads(const DrawState& state, std::span<const Quad> quads)
{
    if (!accepting())
        return;
    for (const Quad& quad : quads) {
        m_list.addQuad(state, quad, m_pixelScale);
        // Checked after each quad, so a long span is split over several chunks.
        afterDraw();
    }
}

void Renderer::drawTriangles(const DrawState& state, std::span<const Vertex> vertices)
{
    if (!accepting())
        return;
    m_list.addTriangles(state, vertices);
    afterDraw();
}

void Renderer::pushScissor(const Rect& rect)
{
    m_list.add(m_clip.pushScissor(rect));
}

void Renderer::popScissor()
{
    if (auto command = m_clip.popScissor())
        m_list.add(*command);
}

void Renderer::beginStencil(bool inverted, std::optional<float> alphaThreshold)
{
    // Comparing the state before and after limits the warning to the call that turns dropping on;
    // levels nested inside it stay quiet.
    const bool wasDropping = m_clip.dropsDraws();
    if (auto command = m_clip.beginStencil(inverted, alphaThreshold))
        m_list.add(*command);
    else if (!wasDropping && m_clip.dropsDraws())
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "renderer: more than %d nested stencil clips, the inner ones do not clip",
                    ClipStack::kStencilLevels);
}

void Renderer::beginStencilContent()
{
    if (auto command = m_clip.beginContent())
        m_list.add(*command);
}

void Renderer::endStencil()
{
    if (auto command = m_clip.endStencil())
        m_list.add(*command);
}

void Renderer::beginRenderTarget(std::shared_ptr<RenderTarget> target, Size designSize, std::optional<Color4F> clear)
{
    if (!target)
        return;
    // Stays set until the next startFrame, so flush plays this frame even when playing is switched
    // off.
    m_frameHasTargets = m_frameHasTargets || m_inFrame;
    m_list.add(TargetCommand{TargetCommand::Kind::Push, target, designSize});
    // Read here because the push below moves target away.
    const Size pixels{static_cast<float>(target->width()), static_cast<float>(target->height())};
    m_targets.push_back({std::move(target), std::move(m_clip), m_pixelScale});
    m_clip = ClipStack{};
    m_pixelScale = pixelsPerUnit(designSize, pixels);
    // Recorded after the Push command, so it clears the new target and not the outer one.
    if (clear)
        m_list.add(ClearCommand{*clear});
}

void Renderer::endRenderTarget()
{
    if (m_targets.empty())
        return;
    m_clip = std::move(m_targets.back().outerClip);
    m_pixelScale = m_targets.back().outerPixelScale;
    m_targets.pop_back();
    // The Pop comes first, so that the outer scissor and stencil recorded after it apply to the
    // outer target again.
    m_list.add(TargetCommand{TargetCommand::Kind::Pop, nullptr, {}});
    m_list.add(m_clip.scissorCommand());
    m_list.add(m_clip.stencilCommand());
    // Outside a frame no finishFrame will play the list, so closing the outermost target plays and
    // empties it.
    if (!m_inFrame && m_targets.empty()) {
        flush();
        m_list.reset({});
    }
}

Image Renderer::readPixels(const RenderTarget& target)
{
    return Image(target.width(), target.height());
}

Image Renderer::captureFrameImage()
{
    return {};
}

bool Renderer::captureFrame(const std::string& pngPath)
{
    const Image image = captureFrameImage();
    if (image.empty()) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "screenshot: no frame to capture for %s", pngPath.c_str());
        return false;
    }
    if (!image.savePng(pngPath)) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "screenshot: cannot write %s", pngPath.c_str());
        return false;
    }
    return true;
}

void Renderer::flush()
{
    if (m_inFrame && !m_playsFrames && !m_frameHasTargets)
        return;                                   // recorded only; the unplayed part stays unsealed
    // Only commands past the sealed mark are played, and sealing afterwards keeps the next flush
    // from playing them twice.
    if (m_list.commands().size() > m_list.sealedCommands())
        play(m_list, m_list.sealedCommands());
    m_list.seal();
}

void Renderer::startFrame(const FrameInfo& frame)
{
    m_targets.clear();
    m_clip = ClipStack{};
    m_pixelScale = pixelsPerUnit(frame.designSize, frame.pixelSize);
    m_list.reset(frame);
    m_list.add(TargetCommand{TargetCommand::Kind::Frame, nullptr, frame.designSize});
    m_list.add(ClearCommand{{0, 0, 0, 1}});
    m_inFrame = true;
    m_frameHasTargets = false;
}

void Renderer::finishFrame()
{
    if (!m_inFrame)
        return;
    // Closes targets left open. m_inFrame is still true here, so endRenderTarget does not flush
    // and reset the list before its stats are taken.
    while (!m_targets.empty())
        endRenderTarget();
    flush();
    m_stats = m_list.stats();
    // The finished list becomes m_last for captures; the previous one comes back and is emptied
    // for new recording.
    std::swap(m_list, m_last);
    m_list.reset({});
    m_inFrame = false;
}

} // namespace engine
