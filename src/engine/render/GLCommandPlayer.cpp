/*
 * Plays a command list through OpenGL, in one or several chunks per frame. Each chunk first
 * uploads its new vertices and then runs its commands in order, while the player remembers what is
 * bound so that repeated state is not set again. If a stencil clip is needed and the window has no
 * stencil buffer, the frame moves to an offscreen target, and finishFrame copies it back. That
 * call therefore belongs after the last chunk of a frame.
 */
#include "engine/render/GLCommandPlayer.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine {

namespace {

// A draw command's program value is used as an index into the programs built from this table, so
// the order here must match Program. The alpha-test entry is chosen by the player itself.
constexpr const char* kDefines[] = {
    "#define MODE_TEXTURE\n",
    "#define MODE_TEXTURE_COLOR\n#define USE_COLOR\n",
    "#define MODE_GREY\n",
    "#define MODE_COLOR\n#define USE_COLOR\n",
    "#define MODE_ALPHA_TEST\n",
};

// Colour factors per blend mode; alpha always composes as "over", so frames stay opaque.
void applyBlend(BlendMode mode)
{
    switch (mode) {
    case BlendMode::Premultiplied:
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Additive:
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Straight:
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    }
}

size_t grownCapacity(size_t current, size_t needed)
{
    // Doubling keeps repeated growth rare: with 100000 bytes in use and 120000 needed, the result
    // is 200000.
    return std::max({needed, current * 2, size_t{64 * 1024}});
}

} // namespace

// Needs a current GL context, as it creates programs, samplers and buffers at once.
GLCommandPlayer::GLCommandPlayer(std::weak_ptr<const void> context) : m_context(std::move(context))
{
    for (int i = 0; i < kSlots; ++i)
        m_programs[i] = std::make_unique<GLProgram>(kDefines[i]);
    // Linear filtering throughout; batches that sample texel centres only use the cheaper
    // nearest sampler, which gives the same pixels.
    for (auto [sampler, filter] : {std::pair{&m_linear, GL_LINEAR}, {&m_nearest, GL_NEAREST}}) {
        glGenSamplers(1, sampler);
        glSamplerParameteri(*sampler, GL_TEXTURE_MIN_FILTER, filter);
        glSamplerParameteri(*sampler, GL_TEXTURE_MAG_FILTER, filter);
        glSamplerParameteri(*sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(*sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glGenVertexArrays(1, &m_vao);
    glGenBuffers(1, &m_vbo);
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    // The vertex array records the buffer bound at this moment, so m_vbo has to be bound first.
    // Giving that buffer a new store later leaves these attributes valid. The colour bytes are
    // normalised, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));

    GLint type = GL_NONE, bits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The type is asked first because asking for the size of an attachment that does not exist is
    // a GL error; bits then stays 0.
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
    if (type != GL_NONE)
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &bits);
    // Clip levels use one bit each, up to 8, so a smaller stencil buffer counts as none.
    m_windowHasStencil = bits >= 8;
}

GLCommandPlayer::~GLCommandPlayer()
{
    glDeleteBuffers(1, &m_vbo);
    glDeleteVertexArrays(1, &m_vao);
    glDeleteSamplers(1, &m_linear);
    glDeleteSamplers(1, &m_nearest);
}

// Starting at command 0 begins a new frame. Later chunks continue with the GL state, target and
// upload position the previous chunk left, so framebuffer and pixels are read only for the first
// one.
void GLCommandPlayer::play(const CommandList& list, size_t fromCommand, uint32_t framebuffer, Size pixels)
{
    const bool fresh = fromCommand == 0;
    if (fresh) {
        // A framebuffer other than the window's own is taken to have a stencil buffer.
        m_base = {framebuffer, pixels, list.frame().designSize, framebuffer != 0 || m_windowHasStencil};
        m_targets.clear();
        // These values match no program, texture, sampler or blend mode, so the first draw sets
        // each of them again, whatever other code has bound since the last frame.
        m_boundProgram = -1;
        m_boundTexture = ~0u;
        m_boundSampler = ~0u;
        m_boundBlend = -1;
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBindVertexArray(m_vao);
        glActiveTexture(GL_TEXTURE0);
        bindTarget(m_base);
    }
    // Comes before the commands, because the draws read from this buffer.
    upload(list, fresh);
    const auto& commands = list.commands();
    for (size_t i = fromCommand; i < commands.size(); ++i)
        std::visit([this](const auto& command) { run(command); }, commands[i]);
    glFlush();   // lets the rasteriser start on this chunk while the next one is recorded
}

// Writes out one vertex per index, so a position in the index list is also a position in the
// buffer and draws need no index buffer. A quad's 4 vertices and 6 indices become 6 vertices. Only
// indices added since the last upload are handled.
void GLCommandPlayer::upload(const CommandList& list, bool fresh)
{
    if (fresh)
        m_uploadedIndices = 0;
    const auto& vertices = list.vertices();
    const auto& indices = list.indices();
    if (indices.size() <= m_uploadedIndices)
        return;
    m_expanded.resize(indices.size() - m_uploadedIndices);
    for (size_t i = m_uploadedIndices, k = 0; i < indices.size(); ++i, ++k)
        m_expanded[k] = vertices[indices[i]];
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    const size_t needed = indices.size() * sizeof(Vertex);
    if (fresh || needed > m_vboBytes) {
        // A new store each frame: the driver may still read the last one.
        m_vboBytes = needed > m_vboBytes ? grownCapacity(m_vboBytes, needed) : m_vboBytes;
        // When this happens in the middle of a frame, the earlier chunks' vertices are not copied
        // over: their draws have been issued and keep the old store, and the new part is written
        // at its usual offset.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vboBytes), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(m_uploadedIndices * sizeof(Vertex)),
                    static_cast<GLsizeiptr>(m_expanded.size() * sizeof(Vertex)), m_expanded.data());
    m_uploadedIndices = indices.size();
}

// Makes a target current together with its viewport and projection, and puts scissor and stencil
// back to their defaults. Clips of the previous target do not carry over.
void GLCommandPlayer::bindTarget(const TargetState& target)
{
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, static_cast<GLsizei>(target.pixels.width), static_cast<GLsizei>(target.pixels.height));
    m_projection = {target.design, target.pixels};
    // Projections are stored per program, so the new version makes each program reload its own the
    // next time it draws.
    ++m_projectionVersion;
    run(ScissorCommand{});
    run(StencilCommand{});
}

void GLCommandPlayer::copyColor(uint32_t from, uint32_t to, Size pixels)
{
    const auto w = static_cast<GLint>(pixels.width), h = static_cast<GLint>(pixels.height);
    // A blit is cut by the scissor test as well. The read and draw bindings stay split after this
    // call, so both callers bind GL_FRAMEBUFFER again.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Swaps the frame's base target for an offscreen one of the same pixel size, so viewport and
// projection stay valid. With copyWhatIsDrawn, the pixels already in the window come along.
void GLCommandPlayer::moveFrameOffscreen(bool copyWhatIsDrawn)
{
    const int w = static_cast<int>(m_base.pixels.width), h = static_cast<int>(m_base.pixels.height);
    if (!m_offscreen || m_offscreen->width() != w || m_offscreen->height() != h) {
        m_offscreen = std::make_unique<GLRenderTarget>(w, h, m_context);
        if (!m_offscreen->complete()) {
            m_offscreen.reset();
            return;   // the clip then does not clip; nothing else breaks
        }
    }
    if (copyWhatIsDrawn)
        copyColor(0, m_offscreen->glFramebuffer(), m_base.pixels);
    // Changing m_base itself makes later returns from pushed targets land offscreen too.
    m_base.framebuffer = m_offscreen->glFramebuffer();
    m_base.hasStencil = true;
    m_frameOffscreen = true;
    glBindFramebuffer(GL_FRAMEBUFFER, m_base.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    // Both the scissor and the stencil mask limit a clear, so they are opened first to reach every
    // bit of every pixel.
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // Puts back the scissor that the copy and the clear switched off.
    run(m_scissor);
}

void GLCommandPlayer::finishFrame()
{
    const bool lastFrameOffscreen = m_startOffscreen;
    // A frame that ended offscreen lets the next one move there at its Frame command, before
    // anything is drawn, which saves copying the window's pixels first.
    m_startOffscreen = m_frameOffscreen;
    if (!m_frameOffscreen) {
        if (!lastFrameOffscreen)
            m_offscreen.reset();   // kept one frame longer, for scenes whose clips come and go
        return;
    }
    copyColor(m_offscreen->glFramebuffer(), 0, m_base.pixels);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The base points at the window again, so the next frame does not take the offscreen target
    // for it.
    m_base.framebuffer = 0;
    m_base.hasStencil = false;
    m_frameOffscreen = false;
}

void GLCommandPlayer::run(const DrawCommand& command)
{
    if (m_projection.isEmpty() || command.indexCount == 0)
        return;
    // Holding the lock until the end of the method keeps the texture alive while its draw call is
    // issued.
    std::shared_ptr<const Texture> texture;
    if (command.textureSerial != 0 && !(texture = command.texture.lock()))
        return;   // freed before it was drawn
    int slot = texture ? static_cast<int>(command.program) : kColor;   // a textured program without texture draws colour
    // While a stencil shape is written with a threshold, the alpha-test program replaces the
    // command's own. Colour output is masked off in that phase, so tint and grey would not show
    // anyway.
    if (texture && m_stencil.phase == StencilPhase::Write && m_stencil.alphaThreshold >= 0)
        slot = kAlphaTest;

    const GLProgram& program = *m_programs[slot];
    if (slot != m_boundProgram) {
        program.use();
        m_boundProgram = slot;
    }
    // Comes after use(), as the program must be current to take its values. If the version goes
    // from 3 to 4, a program that is not drawn with keeps 3 and catches up at its next draw.
    if (m_programProjection[slot] != m_projectionVersion) {
        const auto p = m_projection.clipScaleOffset();
        const float scaleOffset[4] = {p[0], p[1], p[2], p[3]};
        program.setProjection(scaleOffset);
        m_programProjection[slot] = m_projectionVersion;
    }
    program.setParameters(command.blend == BlendMode::Straight ? 0.f : 1.f, command.greyStrength,
                          m_stencil.alphaThreshold);
    const uint32_t name = texture ? texture->glName() : 0;
    if (texture && name != m_boundTexture) {
        glBindTexture(GL_TEXTURE_2D, name);
        m_boundTexture = name;
    }
    const uint32_t sampler = command.pixelExact ? m_nearest : m_linear;
    if (texture && sampler != m_boundSampler) {
        glBindSampler(0, sampler);
        m_boundSampler = sampler;
    }
    if (static_cast<int>(command.blend) != m_boundBlend) {
        applyBlend(command.blend);
        m_boundBlend = static_cast<int>(command.blend);
    }
    // firstIndex can serve as the first vertex because the upload wrote one vertex per index.
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(command.firstIndex), static_cast<GLsizei>(command.indexCount));
}

void GLCommandPlayer::run(const ClearCommand& command)
{
    // A clear obeys the colour and stencil masks, so a stencil phase that closed them would hold
    // it back. The last line of this method sets them again for the phase in force.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(command.color.r, command.color.g, command.color.b, command.color.a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    run(m_stencil);
}

void GLCommandPlayer::run(const ScissorCommand& command)
{
    m_scissor = command;
    if (!command.enabled) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // The rectangle is in design units and is converted with the current target's projection, so
    // the target has to be bound before its scissors.
    const PixelRect r = m_projection.toPixels(command.rect);
    glEnable(GL_SCISSOR_TEST);
    glScissor(r.x, r.y, r.width, r.height);
}

void GLCommandPlayer::run(const StencilCommand& command)
{
    // Only the base target can lack a stencil buffer here, and the move happens on the first clip
    // that needs one. It has to come before the stencil state is set, since it changes the stencil
    // mask.
    if (command.phase != StencilPhase::Off && m_targets.empty() && !m_base.hasStencil)
        moveFrameOffscreen(true);
    m_stencil = command;
    // The stored copy is run again after a clear command, and must not ask for this level's bit to
    // be wiped a second time.
    m_stencil.clearBit = false;
    switch (command.phase) {
    case StencilPhase::Off:
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilMask(0xFF);
        break;
    case StencilPhase::Write:
        glEnable(GL_STENCIL_TEST);
        // The mask comes before the clear so that only this bit is erased: for the third level it
        // is 4, and the shapes in bits 1 and 2 stay.
        glStencilMask(command.bit);
        if (command.clearBit) {
            glClearStencil(0);
            glClear(GL_STENCIL_BUFFER_BIT);   // only this level's bit, only inside the scissor
        }
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        // Each pixel the shape draws passes and has this level's bit set, while its colour is left
        // untouched.
        glStencilFunc(GL_ALWAYS, command.bit, command.bit);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        break;
    case StencilPhase::Content:
        glEnable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // Content must not alter the shapes it is tested against. With mask 3 and reference 1 it
        // shows where the outer shape was drawn and the inner, inverted one was not.
        glStencilMask(0);
        glStencilFunc(GL_EQUAL, command.ref, command.mask);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        break;
    }
}

void GLCommandPlayer::run(const TargetCommand& command)
{
    switch (command.kind) {
    case TargetCommand::Kind::Frame:
        m_targets.clear();
        m_base.design = command.designSize;
        // Binding comes before a possible move offscreen, because the move replaces only the
        // framebuffer and relies on the viewport and projection set here.
        bindTarget(m_base);
        if (!m_base.hasStencil && m_startOffscreen)
            moveFrameOffscreen(false);   // the clear that follows draws the frame's first pixels
        break;
    case TargetCommand::Kind::Push:
        if (!command.target)
            return;
        m_targets.push_back({command.target->glFramebuffer(),
                             {static_cast<float>(command.target->width()), static_cast<float>(command.target->height())},
                             command.designSize});
        bindTarget(m_targets.back());
        break;
    case TargetCommand::Kind::Pop:
        if (!m_targets.empty())
            m_targets.pop_back();
        // A pop with nothing pushed binds the base again. Binding resets the clips, so those of
        // the enclosing target apply again only through commands that follow.
        bindTarget(m_targets.empty() ? m_base : m_targets.back());
        break;
    }
}

} // namespace engine
