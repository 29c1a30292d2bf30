#pragma once
#include <memory>
#include <string>

#include "engine/math/Size.h"

struct SDL_Window;

namespace engine {

class Runtime;

// The desktop window: SDL2 with an OpenGL 3.3 core context (functions through
// libepoxy). It feeds the runtime: the left mouse button is the one touch, Escape
// the back key, typed text goes to the keyboard listeners, resizing changes the
// frame size, and minimising and restoring send the background and foreground events.
class Window {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    // Null with `error` when SDL or the GL context cannot start.
    static std::unique_ptr<Window> open(int width, int height, const std::string& title, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles pending window events; false once the window was closed.
    bool pumpEvents(Runtime& runtime);
    void clear();                                 // black; used while nothing else draws
    void present();
    void setVsync(bool on);                       // off for virtual time, which runs as fast as it can

    [[nodiscard]] Size getSize() const;           // in screen points, the unit of mouse input
    [[nodiscard]] Size getDrawableSize() const;   // in pixels
    // The refresh rate of the display the window is on, in frames a second; 0 when unknown.
    [[nodiscard]] double getRefreshRate() const;
    [[nodiscard]] SDL_Window* sdlWindow() const { return m_window; }

private:
    Window(SDL_Window* window, void* context) : m_window(window), m_context(context) {}

    SDL_Window* m_window;
    void* m_context;
    bool m_mouseDown = false;
    bool m_minimised = false;
};

} // namespace engine
