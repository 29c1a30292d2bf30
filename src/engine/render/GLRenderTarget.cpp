/*
 * Assembles a framebuffer from a GLTexture for colour and a renderbuffer for depth and stencil,
 * and records whether GL accepts the combination, which callers check through complete().
 */
#include "engine/render/GLRenderTarget.h"

#include <epoxy/gl.h>

#include "engine/render/GLTexture.h"

namespace engine {

GLRenderTarget::GLRenderTarget(int width, int height, std::weak_ptr<const void> context)
    : RenderTarget(std::make_shared<GLTexture>(width, height, true, true, nullptr, context)),
      m_context(std::move(context))
{
    // The caller's binding is put back at the end, so a target can be made while another
    // framebuffer is in use.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture()->glName(), 0);
    glGenRenderbuffers(1, &m_depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, m_depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthStencil);
    m_complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

GLRenderTarget::~GLRenderTarget()
{
    // Once the context is gone its names are gone too, and a delete would reach no context or a
    // different one.
    if (m_context.expired())
        return;
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(1, &m_depthStencil);
}

} // namespace engine
