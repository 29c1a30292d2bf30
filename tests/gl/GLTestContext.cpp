/*
 * Brings up SDL video, a hidden window, a GL context and the renderer in that order, once per
 * process, and takes them down in reverse. Each step needs the one before it, so the first failure
 * puts its reason in m_error and stops there; m_renderer then stays null, which is what ok()
 * tests.
 */
#include "GLTestContext.h"

#include <SDL.h>

#include <stdexcept>

GLTestContext& GLTestContext::instance()
{
    static GLTestContext context;
    return context;
}

GLTestContext::GLTestContext()
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        m_error = std::string("no GL context: SDL video does not start (is there a display? run under xvfb-run): ") +
                  SDL_GetError();
        return;
    }
    // The attributes have to be set before the window and the context are created, since SDL
    // applies them at creation.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    // As the client's window: no depth or stencil (the renderer adds a stencil when a clip needs one).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    m_window = SDL_CreateWindow("gl probes", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!m_window) {
        m_error = std::string("no GL context: no window: ") + SDL_GetError();
        return;
    }
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        m_error = std::string("no GL 3.3 core context: ") + SDL_GetError();
        return;
    }
    try {
        m_renderer = std::make_unique<engine::GLRenderer>();
    } catch (const std::exception& e) {
        m_error = e.what();
    }
}

GLTestContext::~GLTestContext()
{
    // The renderer goes while the context that owns its GL objects still exists.
    m_renderer.reset();
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_Quit();
}
