#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/CommandList.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Projection.h"

namespace engine {

// Plays recorded commands through OpenGL: uploads the vertices recorded since the last
// play, then binds programs, textures, blending, scissor, stencil and framebuffers as the
// commands say. It caches what it bound, so it assumes nobody else changes GL state
// between two plays of one list.
class GLCommandPlayer {
public:
    GLCommandPlayer();
    ~GLCommandPlayer();
    GLCommandPlayer(const GLCommandPlayer&) = delete;
    GLCommandPlayer& operator=(const GLCommandPlayer&) = delete;

    // `framebuffer` of `pixels` is where the list's frame lands (0: the window).
    void play(const CommandList& list, size_t fromCommand, uint32_t framebuffer, Size pixels);

private:
    enum Slot { kTexture, kTextureColor, kGrey, kColor, kAlphaTest, kSlots };
    struct TargetState {
        uint32_t framebuffer = 0;
        Size pixels;
        Size design;
    };

    void upload(const CommandList& list, bool fresh);
    void bindTarget(const TargetState& target);
    void run(const DrawCommand& command);
    void run(const ClearCommand& command);
    void run(const ScissorCommand& command);
    void run(const StencilCommand& command);
    void run(const TargetCommand& command);

    std::array<std::unique_ptr<GLProgram>, kSlots> m_programs;
    std::array<unsigned, kSlots> m_programProjection{};   // which projection each program has
    uint32_t m_vao = 0, m_vbo = 0, m_ebo = 0;
    uint32_t m_linear = 0, m_nearest = 0;   // samplers
    size_t m_vboBytes = 0, m_eboBytes = 0;
    size_t m_uploadedVertices = 0, m_uploadedIndices = 0;

    TargetState m_base;
    std::vector<TargetState> m_targets;
    Projection m_projection;
    unsigned m_projectionVersion = 1;
    StencilCommand m_stencil;
    int m_boundProgram = -1;
    uint32_t m_boundTexture = ~0u;
    uint32_t m_boundSampler = ~0u;
    int m_boundBlend = -1;
};

} // namespace engine
