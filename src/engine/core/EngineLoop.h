#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/LaunchOptions.h"

namespace engine {

class Runtime;
class Renderer;
class Window;

// Runs the client from its launch options: opens the window (or none when headless),
// makes the runtime with the GL renderer (the null one when headless, or when GL cannot
// start) and its current resource context, lets `start` build the first scene (or shows
// the engine demo), then steps frames until the window closes, the run ends, or the game
// time of --quit-after is reached. Real time is paced to the display's rate (FramePacer);
// --virtual-time runs as fast as it can. Feeds the --input script; on exit writes --screenshot
// (GL only: a headless run says so and fails at once) and --dump-scene.
class EngineLoop {
public:
    // Window: null when headless. A factory that gives null falls back to the null renderer.
    using RendererFactory = std::function<std::unique_ptr<Renderer>(Window* window)>;
    using Hook = std::function<void(Runtime&)>;

    explicit EngineLoop(LaunchOptions options);

    void setRendererFactory(RendererFactory factory) { m_rendererFactory = std::move(factory); }
    void addShutdownHook(Hook hook) { m_shutdownHooks.push_back(std::move(hook)); }   // before the dump

    // The process exit code: 0 for a clean end, 1 when the run failed.
    int run(const Hook& start);

    [[nodiscard]] const LaunchOptions& options() const { return m_options; }

private:
    LaunchOptions m_options;
    RendererFactory m_rendererFactory;
    std::vector<Hook> m_shutdownHooks;
};

} // namespace engine
