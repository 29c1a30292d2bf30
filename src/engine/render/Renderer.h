#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color4F.h"
#include "engine/math/Rect.h"
#include "engine/render/ClipStack.h"
#include "engine/render/CommandList.h"
#include "engine/render/DrawState.h"
#include "engine/render/FrameInfo.h"
#include "engine/render/FrameStats.h"
#include "engine/render/Image.h"
#include "engine/render/Quad.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"

namespace engine {

// The drawing backend. Nodes submit their geometry during the scene visit; the renderer
// records it into batches (same texture, program and blend mode), and the backend plays
// them back: the GL backend in a few chunks a frame, the null backend not at all.
// Every count and every bit of geometry is the same on both.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame(const FrameInfo& frame) = 0;
    virtual void endFrame() = 0;

    [[nodiscard]] virtual bool isNull() const = 0;
    [[nodiscard]] virtual size_t drawCallCount() const = 0;     // of the last finished frame

    // Textures and off-screen targets. The base class makes size-only ones.
    [[nodiscard]] virtual std::shared_ptr<Texture> createTexture(const Image& image);
    virtual void updateTexture(Texture& texture, int x, int y, const Image& pixels);   // (x, y): top-left texel
    [[nodiscard]] virtual std::shared_ptr<RenderTarget> createRenderTarget(int width, int height);

    // Geometry in design units, inside a frame or a render target (dropped elsewhere).
    void drawQuad(const DrawState& state, const Quad& quad);
    void drawQuads(const DrawState& state, std::span<const Quad> quads);
    void drawTriangles(const DrawState& state, std::span<const Vertex> vertices);   // 3 vertices a triangle

    // Rectangular clipping; a nested rectangle clips to the intersection.
    void pushScissor(const Rect& rect);
    void popScissor();
    [[nodiscard]] std::optional<Rect> scissorRect() const { return m_clip.scissor(); }

    // Stencil clipping: beginStencil, draw the stencil geometry (sprites may drop texels whose
    // alpha is not above the threshold), beginStencilContent, draw the content, endStencil.
    // Inverted, the content shows outside the stencil, so an empty stencil shows it everywhere.
    void beginStencil(bool inverted, std::optional<float> alphaThreshold = std::nullopt);
    void beginStencilContent();
    void endStencil();
    [[nodiscard]] int stencilDepth() const { return m_clip.stencilDepth(); }

    // Drawing into an off-screen target, whose design area is `designSize`. Nests.
    void beginRenderTarget(std::shared_ptr<RenderTarget> target, Size designSize,
                           std::optional<Color4F> clear = Color4F{0, 0, 0, 0});
    void endRenderTarget();
    [[nodiscard]] virtual Image readPixels(const RenderTarget& target);   // rows top-down, premultiplied

    // The last finished frame drawn again at the design width (the height following the
    // drawable's aspect); empty on the null backend.
    [[nodiscard]] virtual Image captureFrameImage();
    bool captureFrame(const std::string& pngPath);

    [[nodiscard]] const FrameStats& lastFrameStats() const { return m_stats; }
    // How many quads' worth of indices are recorded before the backend plays them.
    void setChunkQuads(size_t quads) { m_chunkIndices = quads > 0 ? quads * 6 : 6; }
    // Plays everything recorded so far.
    void flush();
    // Off, frames are still recorded (the last one stays for captureFrameImage) but not
    // played, so a run that only writes a screenshot draws no frame it never reads. A frame
    // that draws into a render target is played whole, since the target's pixels are kept.
    void setPlaysFrames(bool plays) { m_playsFrames = plays; }

protected:
    // The backends' beginFrame and endFrame call these.
    void startFrame(const FrameInfo& frame);
    void finishFrame();
    // Plays list.commands()[fromCommand..]; fromCommand 0 means a list played for the first time.
    virtual void play(const CommandList& list, size_t fromCommand);
    [[nodiscard]] const CommandList& lastFrame() const { return m_last; }
    [[nodiscard]] bool inFrame() const { return m_inFrame; }

private:
    struct TargetLevel {
        std::shared_ptr<RenderTarget> target;
        ClipStack outerClip;
        Vec2 outerPixelScale;
    };
    [[nodiscard]] bool accepting() const { return (m_inFrame || !m_targets.empty()) && !m_clip.dropsDraws(); }
    void afterDraw();

    CommandList m_list;
    CommandList m_last;
    ClipStack m_clip;
    std::vector<TargetLevel> m_targets;
    FrameStats m_stats;
    Vec2 m_pixelScale{1, 1};        // pixels per design unit of the current target
    size_t m_chunkIndices = 512 * 6;   // measured: small enough that binning overlaps rasterising
    bool m_inFrame = false;
    bool m_playsFrames = true;
    bool m_frameHasTargets = false;
};

} // namespace engine
