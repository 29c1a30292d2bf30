/*
 * Connects the renderer interface to OpenGL: recorded command lists go to a GLCommandPlayer, while
 * textures, render targets and pixel reads are handled here. Work that changes or reads GL objects
 * in mid-frame flushes the recorded draws first, so that order is kept. The m_context token is
 * shared weakly with the player, textures and targets, and its expiry tells them that their GL
 * names are no longer theirs to delete.
 */
#include "engine/render/GLRenderer.h"

#include <SDL.h>
#include <SDL_log.h>
#include <dlfcn.h>
#include <epoxy/gl.h>
#include <link.h>

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/render/GLCommandPlayer.h"
#include "engine/render/GLRenderTarget.h"
#include "engine/render/GLTexture.h"

namespace engine {

namespace {

// Mesa unloads its driver when the display closes, before a leak checker reports; leaks inside
// it then have no module name and match no suppression. One more reference keeps it loaded
// until the process ends.
void keepGLDriverLoaded()
{
    // Later renderers skip the walk, so references to the driver do not pile up.
    static bool done = false;
    if (std::exchange(done, true))
        return;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const char* name = info->dlpi_name;
            // RTLD_NOLOAD loads nothing new but still raises the count of a library already in
            // memory. The handle is dropped on purpose, since closing it would undo that.
            if (name && (std::strstr(name, "/dri/") || std::strstr(name, "libLLVM") || std::strstr(name, "libGLX_mesa")))
                dlopen(name, RTLD_LAZY | RTLD_NOLOAD);
            // Zero continues the walk; several libraries can match.
            return 0;
        },
        nullptr);
}

Image readFramebuffer(uint32_t framebuffer, int width, int height)
{
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // Rows must be packed without gaps to fit the buffer. With an alignment of 8, a row 3 pixels
    // wide would take 16 bytes instead of 12.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    Image image = Image::fromPixels(width, height, std::move(pixels), true);
    image.flipVertically();   // GL rows run bottom-up
    return image;
}

} // namespace

GLRenderer::GLRenderer() : m_context(std::make_shared<const int>(0))
{
    if (!SDL_GL_GetCurrentContext())
        throw std::runtime_error("GLRenderer: no current OpenGL context");
    // epoxy reports the version as ten times the major number plus the minor, so 3.3 is 33.
    if (!epoxy_is_desktop_gl() || epoxy_gl_version() < 33)
        throw std::runtime_error("GLRenderer: OpenGL 3.3 core is required, the context offers " +
                                 std::to_string(epoxy_gl_version()));
    keepGLDriverLoaded();
    m_player = std::make_unique<GLCommandPlayer>(m_context);
}

GLRenderer::~GLRenderer()
{
    // The player goes first, while the token still lives, so that what it owns can still delete
    // its GL names. Textures and targets that outlive the renderer then find the token expired and
    // leave GL alone.
    m_player.reset();
    m_context.reset();
}

void GLRenderer::beginFrame(const FrameInfo& frame)
{
    startFrame(frame);
}

void GLRenderer::endFrame()
{
    finishFrame();
    // Must follow the frame's last play, because it copies a frame drawn off-screen back to the
    // window.
    m_player->finishFrame();
}

void GLRenderer::play(const CommandList& list, size_t fromCommand)
{
    m_player->play(list, fromCommand, 0, list.frame().pixelSize);
}

std::shared_ptr<Texture> GLRenderer::createTexture(const Image& image)
{
    // An empty image gets a plain Texture with no GL object, which updateTexture() later ignores
    // because the cast fails.
    if (image.empty())
        return std::make_shared<Texture>(0, 0, image.premultiplied());
    return std::make_shared<GLTexture>(image.width(), image.height(), image.premultiplied(), false, image.data(),
                                       m_context);
}

void GLRenderer::updateTexture(Texture& texture, int x, int y, const Image& pixels)
{
    auto* gl = dynamic_cast<GLTexture*>(&texture);
    if (!gl)
        return;
    flush();   // draws recorded so far still see the old pixels
    gl->update(x, y, pixels);
}

std::shared_ptr<RenderTarget> GLRenderer::createRenderTarget(int width, int height)
{
    if (width <= 0 || height <= 0)
        return Renderer::createRenderTarget(0, 0);
    auto target = std::make_shared<GLRenderTarget>(width, height, m_context);
    if (!target->complete()) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "renderer: off-screen framebuffer %dx%d is incomplete", width, height);
        return nullptr;
    }
    return target;
}

Image GLRenderer::readPixels(const RenderTarget& target)
{
    // Framebuffer 0 is the window, not an off-screen target, so the answer is a transparent image
    // of the target's size.
    if (target.glFramebuffer() == 0)
        return Image(target.width(), target.height());
    // Draws recorded but not yet played would otherwise be absent from the pixels.
    flush();
    return readFramebuffer(target.glFramebuffer(), target.width(), target.height());
}

Image GLRenderer::captureFrameImage()
{
    const CommandList& last = lastFrame();
    const FrameInfo& frame = last.frame();
    if (inFrame() || last.empty() || frame.pixelSize.width <= 0 || frame.pixelSize.height <= 0)
        return {};
    // The capture is as wide as the design and keeps the window's aspect ratio: a design width of
    // 800 in a 1600 x 1200 window gives 800 x 600.
    const int width = static_cast<int>(std::lround(frame.designSize.width));
    const int height = static_cast<int>(std::lround(width * frame.pixelSize.height / frame.pixelSize.width));
    if (width <= 0 || height <= 0)
        return {};
    GLRenderTarget target(width, height, m_context);
    if (!target.complete())
        return {};
    // Starting at command 0 replays the whole last frame, this time into the capture target.
    m_player->play(last, 0, target.glFramebuffer(),
                   {static_cast<float>(width), static_cast<float>(height)});
    Image image = readFramebuffer(target.glFramebuffer(), width, height);
    // Leaves the window bound before target is destroyed on return.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return image;
}

} // namespace engine
