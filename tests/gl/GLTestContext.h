#pragma once
#include <memory>
#include <string>

#include "engine/render/GLRenderer.h"

struct SDL_Window;

// One hidden 64 x 64 window (no depth or stencil buffer) with a current GL 3.3 core context
// and a GLRenderer, shared by the probes of one test process. When there is no display,
// error() says why.
class GLTestContext {
public:
    static GLTestContext& instance();
    ~GLTestContext();

    [[nodiscard]] bool ok() const { return m_renderer != nullptr; }
    [[nodiscard]] const std::string& error() const { return m_error; }
    [[nodiscard]] engine::GLRenderer& renderer() { return *m_renderer; }

private:
    GLTestContext();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::unique_ptr<engine::GLRenderer> m_renderer;
    std::string m_error;
};
