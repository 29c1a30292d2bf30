#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/CommandList.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLRenderTarget.h"
#include "engine/render/Projection.h"

namespace engine {

// Plays recorded commands through OpenGL: uploads the triangles recorded since the last
// play (expanded from the indexed list: Mesa's rasteriser recognises rectangles only in
// non-indexed triangle lists, and draws them much faster), then binds programs, textures, blending, scissor, stencil and framebuffers as the
// commands say. It caches what it bound, so it assumes nobody else changes GL state
// between two plays of one list.
//
// A window framebuffer without depth and stencil draws fastest on Mesa. When a stencil
// clip starts while drawing into such a window, the frame so far is copied into an
// off-screen framebuffer that has a stencil, the frame goes on there, and finishFrame()
// copies it back. A frame that follows such a frame starts off-screen at once.
class GLCommandPlayer {
public:
    explicit GLCommandPlayer(std::weak_ptr<const void> context);
    ~GLCommandPlayer();
    GLCommandPlayer(const GLCommandPlayer&) = delete;
    GLCommandPlayer& operator=(const GLCommandPlayer&) = delete;

    // `framebuffer` of `pixels` is where the list's frame lands (0: the window).
    void play(const CommandList& list, size_t fromCommand, uint32_t framebuffer, Size pixels);
    // After the last play of a window frame: brings an off-screen frame back to the window.
    void finishFrame();

private:
    enum Slot { kTexture, kTextureColor, kGrey, kColor, kAlphaTest, kSlots };
    struct TargetState {
        uint32_t framebuffer = 0;
        Size pixels;
        Size design;
        bool hasStencil = true;
    };

    void upload(const CommandList& list, bool fresh);
    void bindTarget(const TargetState& target);
    void moveFrameOffscreen(bool copyWhatIsDrawn);
    void copyColor(uint32_t from, uint32_t to, Size pixels);
    void run(const DrawCommand& command);
    void run(const ClearCommand& command);
    void run(const ScissorCommand& command);
    void run(const StencilCommand& command);
    void run(const TargetCommand& command);

    std::weak_ptr<const void> m_context;
    std::array<std::unique_ptr<GLProgram>, kSlots> m_programs;
    std::array<unsigned, kSlots> m_programProjection{};   // which projection each program has
    uint32_t m_vao = 0, m_vbo = 0;
    uint32_t m_linear = 0, m_nearest = 0;                 // samplers
    size_t m_vboBytes = 0;
    size_t m_uploadedIndices = 0;
    std::vector<Vertex> m_expanded;                       // the indexed list as plain triangles

    bool m_windowHasStencil = false;
    std::unique_ptr<GLRenderTarget> m_offscreen;          // the window's frame, with a stencil
    bool m_frameOffscreen = false;                        // this frame draws into m_offscreen
    bool m_startOffscreen = false;                        // the last window frame needed it

    TargetState m_base;
    std::vector<TargetState> m_targets;
    Projection m_projection;
    unsigned m_projectionVersion = 1;
    StencilCommand m_stencil;
    ScissorCommand m_scissor;
    int m_boundProgram = -1;
    uint32_t m_boundTexture = ~0u;
    uint32_t m_boundSampler = ~0u;
    int m_boundBlend = -1;
};

} // namespace engine
