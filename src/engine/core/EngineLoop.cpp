/*
 * Sets up the window, renderer, runtime and resources in that order, runs the frame loop, then
 * does the exit work. Each pass gathers window events and script input first, steps the runtime,
 * presents, and in real time waits for the pacer. Setup failures return 1 before any scene exists,
 * while a script that fails during the loop only ends it, so the screenshot, the shutdown hooks
 * and the scene dump still happen.
 */
#include "engine/core/EngineLoop.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/core/InputScript.h"
#include "engine/core/QuitSignal.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneDump.h"
#include "engine/demo/EngineDemo.h"
#include "engine/files/Files.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/resources/ResourceContext.h"
#include "engine/window/FramePacer.h"
#include "engine/window/Window.h"

namespace engine {

namespace {
// A 2 s stall therefore advances the game by only 0.1 s.
constexpr float kLongestRealFrame = 0.1f;         // after a stall the game slows down rather than jumps
constexpr Size kHeadlessFrameSize{750, 1334};

// GL with a window; none (the null renderer) headless or when GL cannot start.
std::unique_ptr<Renderer> defaultRenderer(Window* window)
{
    if (!window)
        return nullptr;
    try {
        return std::make_unique<GLRenderer>();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "no GL renderer, drawing nothing: %s\n", e.what());
        return nullptr;
    }
}
} // namespace

EngineLoop::EngineLoop(LaunchOptions options) : m_options(std::move(options)) {}

int EngineLoop::run(const Hook& start)
{
    QuitSignal::install();
    InputScript script;
    std::string error;
    if (!m_options.input.empty() && !script.load(m_options.input, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }

    // Declared before the renderer and runtime so that it is destroyed after them; the GL renderer
    // depends on the window until its end.
    std::unique_ptr<Window> window;
    if (m_options.headless) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);    // whoever opens audio later gets the silent driver
    } else {
        window = Window::open(Window::kDefaultWidth, Window::kDefaultHeight, "Card battle", error);
        if (!window) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    std::unique_ptr<Renderer> renderer = m_rendererFactory ? m_rendererFactory(window.get()) : defaultRenderer(window.get());
    if (!renderer)
        renderer = std::make_unique<NullRenderer>();
    // Asks the renderer rather than the options, so it also catches a GL start that failed and a
    // factory that gave null.
    if (!m_options.screenshot.empty() && renderer->isNull()) {
        std::fprintf(stderr, "--screenshot needs the GL renderer (a window, not --headless); %s not written\n",
                     m_options.screenshot.c_str());
        return 1;
    }
    const bool clearWindow = window && renderer->isNull();   // nothing else draws into it
    // --screenshot-only has no effect unless --screenshot names a file.
    const bool drawsFrames = !(m_options.screenshotOnly && !m_options.screenshot.empty());
    renderer->setPlaysFrames(drawsFrames);
    // Waiting for the display in present() would hold a virtual-time run to its refresh rate.
    if (window && m_options.virtualTime)
        window->setVsync(false);

    int exitCode = 0;
    {
        Runtime runtime(std::move(renderer), window ? window->getSize() : kHeadlessFrameSize);
        if (window)
            runtime.setDrawableSize(window->getDrawableSize());
        ResourceContext resources(runtime.getRenderer(), Files::instance());
        resources.setShowMissing(m_options.showMissing);
        // Must come before the first scene is built, so that the scene's nodes find a current
        // resource context.
        resources.makeCurrent();
        if (m_options.engineDemo)
            runtime.runWithScene(EngineDemo::createScene());
        else if (start)
            start(runtime);
        // The loop needs a scene even when start set none or was empty.
        if (!runtime.getRunningScene())
            runtime.runWithScene(Node::create<Scene>());

        // The real-time loop keeps to the display's rate (60 a second headless); a
        // --virtual-time run goes as fast as it can.
        FramePacer pacer(window ? window->getRefreshRate() : FramePacer::kDefaultRate);
        // Taken after the first scene is built, so loading time is not counted in the first frame.
        auto last = std::chrono::steady_clock::now();
        while (!runtime.isEnding() && !QuitSignal::received()) {
            // Sums of 1/60 s can land just under the target, so the tolerance avoids one extra
            // frame. The test comes before the step: --quit-after 0 runs no frame at all.
            if (m_options.quitAfter && runtime.getGameTime() + 1e-9 >= *m_options.quitAfter)
                break;
            if (window && !window->pumpEvents(runtime))
                break;
            if (!script.feed(runtime, runtime.getGameTime(), error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                exitCode = 1;
                break;
            }
            if (clearWindow)
                window->clear();
            if (m_options.virtualTime) {
                runtime.stepVirtualFrame();
            } else {
                const auto now = std::chrono::steady_clock::now();
                const float dt = std::chrono::duration<float>(now - last).count();
                last = now;
                runtime.step(std::min(dt, kLongestRealFrame));
            }
            if (window && drawsFrames)
                window->present();
            if (!m_options.virtualTime) {
                if (window)
                    pacer.setRate(window->getRefreshRate());   // the window may have moved to another display
                pacer.frameDone();
            }
        }

        // Captured before the shutdown hooks run, so the picture is of the last frame as played.
        if (!m_options.screenshot.empty() && !runtime.getRenderer().captureFrame(m_options.screenshot))
            exitCode = 1;
        for (const auto& hook : m_shutdownHooks)
            hook(runtime);
        if (!m_options.dumpScene.empty()) {
            // A hook may have left no running scene; an empty one is then dumped, so the file is
            // still written.
            Scene* scene = runtime.getRunningScene();
            const auto empty = Node::create<Scene>();
            if (!SceneDump::writeFile(scene ? *scene : *empty, m_options.dumpScene, error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                exitCode = 1;
            }
        }
    }
    return exitCode;
}

} // namespace engine
