#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/core/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyCode.h"
#include "engine/events/Touch.h"
#include "engine/math/Color3B.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

class ColorLayer;
class Renderer;
class Scene;

// The runtime: the scene stack, the design resolution and the frame loop. There is
// one at a time, reached through instance(). Everything runs on the engine thread;
// other threads hand work over with post().
//
// A frame (step) runs, in order: posted tasks, queued input, the scheduler, the
// actions, the scene transition, then drawing through the renderer.
//
// Scene changes take effect at once. A push makes the covered scene exit (its exit
// hooks run, its actions, timers and listeners pause) and a pop makes it enter again.
// A scene taken off the stack (popped or replaced) has exited at once, but it is
// kept until the frame that dropped it ends: a callback of that scene, which the
// change ran inside, still returns into live nodes.
//
// Application events are custom events with these names and no user data.
class Runtime {
public:
    static constexpr const char* kForegroundEvent = "applicationWillEnterForeground";
    static constexpr const char* kBackgroundEvent = "applicationDidEnterBackground";
    static constexpr const char* kLowMemoryEvent = "applicationDidReceiveMemoryWarning";

    static constexpr float kDesignWidth = 750;
    static constexpr float kDefaultFade = 0.2f;
    static constexpr float kVirtualFrame = 1.0f / 60;

    // `frameSize`: the window's size in screen points (the drawable may differ).
    Runtime(std::unique_ptr<Renderer> renderer, Size frameSize);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    [[nodiscard]] static Runtime* instance();

    // Scenes
    void runWithScene(std::shared_ptr<Scene> scene);
    void replaceScene(std::shared_ptr<Scene> scene);
    // Fades the screen to `color` over the first half, swaps, fades back over the
    // second half. Touches are cancelled and ignored meanwhile.
    void replaceSceneWithFade(std::shared_ptr<Scene> scene, float duration = kDefaultFade,
                              Color3B color = Color3B::black());
    void pushScene(std::shared_ptr<Scene> scene);
    void popScene();                              // popping the last scene ends the run
    // `scene` takes the place of the running scene and of every scene it covers,
    // which go without entering again.
    void replaceSceneStack(std::shared_ptr<Scene> scene);
    [[nodiscard]] Scene* getRunningScene() const;
    [[nodiscard]] std::shared_ptr<Scene> getRunningSceneShared() const;
    [[nodiscard]] size_t getSceneStackDepth() const { return m_stack.size(); }
    [[nodiscard]] bool isInTransition() const { return m_transition != nullptr; }

    // Design resolution: 750 wide, the height follows the window (fixed width).
    void setFrameSize(Size frameSize);
    void setDrawableSize(Size pixels);            // defaults to the frame size
    [[nodiscard]] Size getFrameSize() const { return m_frameSize; }
    [[nodiscard]] Size getVisibleSize() const { return m_visibleSize; }
    [[nodiscard]] Vec2 getVisibleOrigin() const { return {0, 0}; }
    [[nodiscard]] Size getWinSize() const { return m_visibleSize; }
    [[nodiscard]] float getFrameScale() const;    // screen points per design unit
    [[nodiscard]] Vec2 frameToDesign(Vec2 framePoint) const;   // frame y runs down, design y up
    [[nodiscard]] Vec2 designToFrame(Vec2 designPoint) const;

    // The loop
    void step(float dt);
    // One frame of virtual time: while a busy probe says so, frames of no game time
    // are run (up to the busy bound of wall-clock time), then one of `dt`.
    void stepVirtualFrame(float dt = kVirtualFrame);
    void post(std::function<void()> task);        // thread-safe; runs at the start of the next frame
    [[nodiscard]] double getGameTime() const { return m_gameTime; }
    [[nodiscard]] uint64_t getFrameCount() const { return m_frames; }
    [[nodiscard]] float getDeltaTime() const { return m_lastDt; }
    void end() { m_ending = true; }
    [[nodiscard]] bool isEnding() const { return m_ending; }

    // Input: queued calls run in the input phase of the next step; handle* run now.
    void queueTouch(TouchPhase phase, Vec2 designPoint);
    void queueKey(KeyCode key, bool pressed);
    void queueText(std::string text);
    void queueTextEditing(std::string composition, int cursor);
    void handleTouch(TouchPhase phase, Vec2 designPoint);
    void handleKey(KeyCode key, bool pressed);
    void handleText(const std::string& text);

    // Application events
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    void applicationDidReceiveMemoryWarning();

    // Exceptions escaping any callback go to this handler; the loop carries on.
    void setErrorHandler(std::function<void(const std::string&)> handler);

    // Busy probes hold the virtual clock while work outside the engine is in flight.
    int addBusyProbe(std::function<bool()> probe);
    void removeBusyProbe(int id);
    void setBusyWaitBound(std::chrono::milliseconds bound) { m_busyBound = bound; }
    [[nodiscard]] bool isBusy() const;

    [[nodiscard]] Scheduler& getScheduler() { return m_scheduler; }
    [[nodiscard]] const Scheduler& getScheduler() const { return m_scheduler; }
    [[nodiscard]] ActionManager& getActionManager() { return m_actions; }
    [[nodiscard]] EventDispatcher& getEventDispatcher() { return m_dispatcher; }
    [[nodiscard]] Renderer& getRenderer() { return *m_renderer; }

private:
    struct Transition;
    struct QueuedInput;

    void enterScene(Scene& scene);
    void exitScene(Scene& scene, bool cleanup);
    bool settleBeforeChange(const std::shared_ptr<Scene>& scene);   // true: nothing left to do
    void finishTransition();
    void swapInTransitionScene(Transition& t);
    void updateTransition(float dt);
    void runPostedTasks();
    void retire(std::shared_ptr<Scene> scene);
    void releaseRetired();
    void processInput();
    void draw();

    std::unique_ptr<Renderer> m_renderer;
    Scheduler m_scheduler;
    ActionManager m_actions;
    EventDispatcher m_dispatcher;

    std::vector<std::shared_ptr<Scene>> m_stack;
    std::vector<std::shared_ptr<Scene>> m_retired;   // off the stack, freed when the frame ends
    int m_stepDepth = 0;
    std::unique_ptr<Transition> m_transition;

    Size m_frameSize, m_drawableSize, m_visibleSize;

    double m_gameTime = 0;
    uint64_t m_frames = 0;
    float m_lastDt = 0;
    bool m_ending = false;

    std::mutex m_postMutex;
    std::vector<std::function<void()>> m_posted;
    std::vector<QueuedInput> m_input;

    std::vector<std::pair<int, std::function<bool()>>> m_busyProbes;
    int m_nextProbeId = 1;
    std::chrono::milliseconds m_busyBound{5000};
};

} // namespace engine
