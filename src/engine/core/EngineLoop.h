#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/LaunchOptions.h"

namespace engine {

class Director;
class Renderer;
class Window;

// Runs the client from its launch options: opens the window (or none when headless),
// makes the runtime, lets `start` build the first scene, then steps frames until the
// window closes, the run ends, or the game time of --quit-after is reached. Feeds
// the --input script and writes --dump-scene on exit.
class EngineLoop {
public:
    using RendererFactory = std::function<std::unique_ptr<Renderer>(Window* window)>;   // window: null when headless
    using Hook = std::function<void(Director&)>;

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
