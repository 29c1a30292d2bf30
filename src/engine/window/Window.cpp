#include "engine/window/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/core/Runtime.h"

namespace engine {

namespace {
KeyCode keyOf(SDL_Keycode key)
{
    switch (key) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Back;
    case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Enter;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    default: return KeyCode::Unknown;
    }
}

bool isEditingKey(KeyCode key)
{
    return key == KeyCode::Left || key == KeyCode::Right || key == KeyCode::Backspace || key == KeyCode::Delete;
}
} // namespace

std::unique_ptr<Window> Window::open(int width, int height, const std::string& title, std::string& error)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // No depth or stencil buffer: sprites draw faster without them, and clips move the
    // frame to an off-screen buffer with a stencil while they are drawn.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();            // SDL starts with text input on; edit boxes turn it on while focused
    return std::unique_ptr<Window>(new Window(window, context));
}

Window::~Window()
{
    SDL_StopTextInput();
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Size Window::getSize() const
{
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Size Window::getDrawableSize() const
{
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

double Window::getRefreshRate() const
{
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(m_window, &mode) != 0)
        return 0;
    return mode.refresh_rate;
}

void Window::clear()
{
    const Size pixels = getDrawableSize();
    glViewport(0, 0, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Window::setVsync(bool on)
{
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::present()
{
    SDL_GL_SwapWindow(m_window);
}

bool Window::pumpEvents(Runtime& runtime)
{
    const auto design = [&](int x, int y) {
        return runtime.frameToDesign({static_cast<float>(x), static_cast<float>(y)});
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && !m_mouseDown) {
                m_mouseDown = true;
                runtime.queueTouch(TouchPhase::Began, design(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (m_mouseDown)
                runtime.queueTouch(TouchPhase::Moved, design(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && m_mouseDown) {
                m_mouseDown = false;
                runtime.queueTouch(TouchPhase::Ended, design(e.button.x, e.button.y));
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key repeats only where a repeat means something: moving and deleting in a text.
            if (!e.key.repeat || isEditingKey(keyOf(e.key.keysym.sym)))
                runtime.queueKey(keyOf(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            runtime.queueText(e.text.text);
            break;
        case SDL_TEXTEDITING:
            runtime.queueTextEditing(e.edit.text, e.edit.start);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                runtime.setFrameSize(getSize());
                runtime.setDrawableSize(getDrawableSize());
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                if (!m_minimised) {
                    m_minimised = true;
                    runtime.post([&runtime] { runtime.applicationDidEnterBackground(); });
                }
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                if (m_minimised) {
                    m_minimised = false;
                    runtime.post([&runtime] { runtime.applicationWillEnterForeground(); });
                }
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                if (m_mouseDown) {                // the release will never come to us
                    m_mouseDown = false;
                    runtime.queueTouch(TouchPhase::Cancelled, {});
                }
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
    }
    return true;
}

} // namespace engine
