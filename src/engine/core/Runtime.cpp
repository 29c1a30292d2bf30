/*
 * Keeps a stack of scenes, of which the last one runs, and drives it frame by frame. A step runs
 * posted tasks, queued input, timers, actions and the fade, then draws, so their changes show in
 * the same frame. A scene change first completes a fade in progress, then exits the old scene
 * before entering the new one. Dropped scenes wait in a retired list until the outermost step
 * ends, because the callback that dropped them may belong to them. Posted tasks are guarded by a
 * mutex; the scene stack and input queue are not.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <thread>

#include "engine/core/CallbackGuard.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Scene.h"
#include "engine/render/NullRenderer.h"

namespace engine {

namespace {
Runtime* g_instance = nullptr;
// Slack for sums of frame times that end just short of a mark: 0.49995 s already counts as 0.5 s.
constexpr double kTimeEpsilon = 1e-4;
} // namespace

// A fade in progress. Until swapped is set, the incoming scene is held only here by the runtime
// and the old one still runs on the stack.
struct Runtime::Transition {
    std::shared_ptr<Scene> incoming;
    std::shared_ptr<ColorLayer> overlay;
    double elapsed = 0;
    double duration = 0;
    bool swapped = false;
};

// One waiting event; kind decides which fields count: phase and point for Touch, key and pressed
// for Key, text for Text, text and cursor for Editing.
struct Runtime::QueuedInput {
    enum class Kind { Touch, Key, Text, Editing } kind = Kind::Touch;
    TouchPhase phase = TouchPhase::Began;
    Vec2 point;
    KeyCode key = KeyCode::Unknown;
    bool pressed = false;
    std::string text;
    int cursor = 0;
};

Runtime::Runtime(std::unique_ptr<Renderer> renderer, Size frameSize)
    : m_renderer(renderer ? std::move(renderer) : std::make_unique<NullRenderer>()),
      m_dispatcher([this] { return getRunningScene(); })
{
    g_instance = this;
    setFrameSize(frameSize.width > 0 && frameSize.height > 0 ? frameSize : Size{kDesignWidth, 1334});
}

Runtime::~Runtime()
{
    // A scene still waiting for its fade has not been entered, so it gets cleanup without an exit.
    // Once swapped it is on the stack, and the loop below handles it.
    if (m_transition && !m_transition->swapped)
        m_transition->incoming->cleanup();
    m_transition.reset();
    while (!m_stack.empty()) {
        const auto scene = std::move(m_stack.back());
        m_stack.pop_back();
        exitScene(*scene, true);
    }
    m_retired.clear();
    m_scheduler.unscheduleAll();
    m_dispatcher.removeAllEventListeners();
    // The constructor overwrites the pointer, so a runtime created later may own it by now and
    // must keep it.
    if (g_instance == this)
        g_instance = nullptr;
}

Runtime* Runtime::instance()
{
    return g_instance;
}

// ---- scenes ----

Scene* Runtime::getRunningScene() const
{
    return m_stack.empty() ? nullptr : m_stack.back().get();
}

std::shared_ptr<Scene> Runtime::getRunningSceneShared() const
{
    return m_stack.empty() ? nullptr : m_stack.back();
}

void Runtime::enterScene(Scene& scene)
{
    scene.enterTree();
    scene.enterTransitionDidFinish();
}

void Runtime::exitScene(Scene& scene, bool cleanup)
{
    scene.exitTree();
    if (cleanup)
        scene.cleanup();
}

void Runtime::runWithScene(std::shared_ptr<Scene> scene)
{
    if (!scene)
        return;
    if (!m_stack.empty()) {
        replaceScene(std::move(scene));
        return;
    }
    // On the stack before it is entered, so its enter hooks already see it as the running scene.
    m_stack.push_back(scene);
    enterScene(*scene);
}

// Returns true when the caller has nothing left to do: the scene was null, or the stack was empty
// and the scene was started directly. On false the stack holds at least one scene and no fade was
// left by finishTransition, so callers may use back().
bool Runtime::settleBeforeChange(const std::shared_ptr<Scene>& scene)
{
    if (!scene)
        return true;
    finishTransition();
    if (!m_stack.empty())
        return false;
    runWithScene(scene);
    return true;
}

void Runtime::replaceScene(std::shared_ptr<Scene> scene)
{
    if (settleBeforeChange(scene))
        return;
    const auto old = m_stack.back();
    if (old == scene)
        return;
    // The old scene exits while still on the stack, so its exit hooks see it as the running one;
    // the local pointer keeps it alive until it is retired.
    exitScene(*old, true);
    m_stack.back() = scene;
    retire(old);
    enterScene(*scene);
}

void Runtime::replaceSceneWithFade(std::shared_ptr<Scene> scene, float duration, Color3B color)
{
    if (settleBeforeChange(scene))
        return;
    if (duration <= 0) {
        replaceScene(std::move(scene));
        return;
    }
    // Touches are dropped during the fade, so a touch already under way would not get its end;
    // cancel it now.
    m_dispatcher.cancelTouch();
    m_transition = std::make_unique<Transition>();
    m_transition->incoming = std::move(scene);
    m_transition->duration = duration;
    m_transition->overlay = Node::create<ColorLayer>(Color4B(color, 0), m_visibleSize);
}

void Runtime::updateTransition(float dt)
{
    if (!m_transition)
        return;
    Transition& t = *m_transition;
    t.elapsed += dt;
    const double half = t.duration / 2;
    if (!t.swapped && t.elapsed + kTimeEpsilon >= half)
        swapInTransitionScene(t);
    // The overlay covers more until the midpoint, then less. With a duration of 1 s, both 0.25 s
    // and 0.75 s give cover 0.5, hence opacity 128. The clamp is needed because an early swap at
    // 0.49995 s gives 1.0001.
    const double cover = t.swapped ? 1.0 - (t.elapsed - half) / half : t.elapsed / half;
    t.overlay->setOpacity(static_cast<uint8_t>(std::clamp(cover, 0.0, 1.0) * 255 + 0.5));
    if (t.elapsed + kTimeEpsilon >= t.duration)
        finishTransition();
}

void Runtime::finishTransition()
{
    if (!m_transition)
        return;
    const auto t = std::move(m_transition);       // cleared first: the hooks below may change scenes
    if (!t->swapped)
        swapInTransitionScene(*t);
    t->incoming->enterTransitionDidFinish();
}

// Runs at the midpoint, or earlier when another scene change cuts the fade short. It leaves out
// enterTransitionDidFinish, which finishTransition sends at the end.
void Runtime::swapInTransitionScene(Transition& t)
{
    t.swapped = true;
    const auto old = m_stack.back();
    exitScene(*old, true);
    m_stack.back() = t.incoming;
    retire(old);
    t.incoming->enterTree();
}

void Runtime::pushScene(std::shared_ptr<Scene> scene)
{
    if (settleBeforeChange(scene))
        return;
    // Without cleanup the covered scene keeps its actions and timers paused, ready for popScene to
    // enter it again.
    exitScene(*m_stack.back(), false);
    m_stack.push_back(scene);
    enterScene(*scene);
}

// Popping during a fade removes the incoming scene: with A on the stack and B fading in, B is
// swapped in and then popped, which empties the stack and ends the run.
void Runtime::popScene()
{
    finishTransition();
    if (m_stack.empty())
        return;
    const auto top = std::move(m_stack.back());
    m_stack.pop_back();
    exitScene(*top, true);
    retire(top);
    if (m_stack.empty()) {
        m_ending = true;
        return;
    }
    enterScene(*m_stack.back());
}

void Runtime::replaceSceneStack(std::shared_ptr<Scene> scene)
{
    if (settleBeforeChange(scene))
        return;
    // Covered scenes go from the bottom up while the running one stays: A, B, C replaced by D
    // drops A, then B, and replaceScene swaps C for D.
    while (m_stack.size() > 1) {
        const auto covered = std::move(m_stack.front());
        m_stack.erase(m_stack.begin());
        covered->cleanup();                       // it exited when it was covered
        retire(covered);
    }
    replaceScene(std::move(scene));
}

// ---- design resolution ----

void Runtime::setFrameSize(Size frameSize)
{
    if (frameSize.width <= 0 || frameSize.height <= 0)
        return;
    m_frameSize = frameSize;
    // Resets the pixel size as well, so setDrawableSize has to be called after this, not before.
    m_drawableSize = frameSize;
    m_visibleSize = {kDesignWidth, kDesignWidth * frameSize.height / frameSize.width};
}

void Runtime::setDrawableSize(Size pixels)
{
    if (pixels.width > 0 && pixels.height > 0)
        m_drawableSize = pixels;
}

float Runtime::getFrameScale() const
{
    return m_frameSize.width / kDesignWidth;
}

// Frame y runs down from the top, design y up from the bottom. With height 800 and scale 0.5,
// frame point (100, 700) becomes (200, 200), and designToFrame turns it back.
Vec2 Runtime::frameToDesign(Vec2 framePoint) const
{
    const float scale = getFrameScale();
    return {framePoint.x / scale, (m_frameSize.height - framePoint.y) / scale};
}

Vec2 Runtime::designToFrame(Vec2 designPoint) const
{
    const float scale = getFrameScale();
    return {designPoint.x * scale, m_frameSize.height - designPoint.y * scale};
}

// ---- the loop ----

void Runtime::retire(std::shared_ptr<Scene> scene)
{
    if (scene)
        m_retired.push_back(std::move(scene));
}

void Runtime::releaseRetired()
{
    // Freeing a scene may run code that changes scenes again: take the list first.
    while (!m_retired.empty()) {
        const auto retired = std::move(m_retired);
        m_retired.clear();
    }
}

void Runtime::step(float dt)
{
    // Scenes dropped by this frame's callbacks go once every one of them has returned.
    struct Depth {
        Runtime& runtime;
        explicit Depth(Runtime& r) : runtime(r)
        {
            // A step called from within a callback finds a depth above zero and frees nothing, so
            // scenes whose code is still on the call stack survive.
            if (runtime.m_stepDepth++ == 0)
                runtime.releaseRetired();         // dropped between frames, by the runtime's caller
        }
        ~Depth()
        {
            if (--runtime.m_stepDepth == 0)
                runtime.releaseRetired();
        }
    } depth(*this);
    dt = std::max(0.0f, dt);
    m_lastDt = dt;
    m_gameTime += dt;
    ++m_frames;
    runPostedTasks();
    processInput();
    m_scheduler.update(dt);
    m_actions.update(dt);
    updateTransition(dt);
    draw();
}

void Runtime::stepVirtualFrame(float dt)
{
    if (!m_busyProbes.empty()) {
        const auto start = std::chrono::steady_clock::now();
        // Waits in real time, at most about m_busyBound, until no probe is busy. These zero steps
        // still run tasks, handle input, draw and count as frames.
        while (isBusy() && std::chrono::steady_clock::now() - start < m_busyBound && !m_ending) {
            step(0);                              // lets replies arrive without moving the clock
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    step(dt);
}

void Runtime::post(std::function<void()> task)
{
    if (!task)
        return;
    const std::lock_guard lock(m_postMutex);
    m_posted.push_back(std::move(task));
}

void Runtime::runPostedTasks()
{
    std::vector<std::function<void()>> tasks;
    {
        // Swapped out under the lock but run without it, so a task may call post() itself; the new
        // task then runs in the next step.
        const std::lock_guard lock(m_postMutex);
        tasks.swap(m_posted);
    }
    for (auto& task : tasks)
        CallbackGuard::run(task);
}

void Runtime::draw()
{
    CallbackGuard::run([this] {
        m_renderer->beginFrame(FrameInfo{m_visibleSize, m_drawableSize});
        if (Scene* scene = getRunningScene())
            scene->visit(*m_renderer, AffineTransform::identity(), false);
        // The overlay belongs to no scene, so it is visited separately, and last, to cover the
        // scene.
        if (m_transition)
            m_transition->overlay->visit(*m_renderer, AffineTransform::identity(), false);
        m_renderer->endFrame();
    });
}

// ---- input ----

void Runtime::queueTouch(TouchPhase phase, Vec2 designPoint)
{
    QueuedInput& e = m_input.emplace_back();
    e.kind = QueuedInput::Kind::Touch;
    e.phase = phase;
    e.point = designPoint;
}

void Runtime::queueKey(KeyCode key, bool pressed)
{
    QueuedInput& e = m_input.emplace_back();
    e.kind = QueuedInput::Kind::Key;
    e.key = key;
    e.pressed = pressed;
}

void Runtime::queueText(std::string text)
{
    QueuedInput& e = m_input.emplace_back();
    e.kind = QueuedInput::Kind::Text;
    e.text = std::move(text);
}

void Runtime::queueTextEditing(std::string composition, int cursor)
{
    QueuedInput& e = m_input.emplace_back();
    e.kind = QueuedInput::Kind::Editing;
    e.text = std::move(composition);
    e.cursor = cursor;
}

void Runtime::processInput()
{
    // Taken whole first, so events queued by a handler wait for the next step and do not disturb
    // this loop.
    const auto input = std::move(m_input);
    m_input.clear();
    for (const auto& e : input) {
        switch (e.kind) {
        case QueuedInput::Kind::Touch: handleTouch(e.phase, e.point); break;
        case QueuedInput::Kind::Key: handleKey(e.key, e.pressed); break;
        case QueuedInput::Kind::Text: handleText(e.text); break;
        case QueuedInput::Kind::Editing: m_dispatcher.dispatchTextEditing(e.text, e.cursor); break;
        }
    }
}

void Runtime::handleTouch(TouchPhase phase, Vec2 designPoint)
{
    if (m_transition)
        return;                                   // the screen is changing: touches are dropped
    m_dispatcher.dispatchTouch(phase, designPoint);
}

// Unlike touches, keys and text still get through during a fade.
void Runtime::handleKey(KeyCode key, bool pressed)
{
    m_dispatcher.dispatchKey(key, pressed);
}

void Runtime::handleText(const std::string& text)
{
    m_dispatcher.dispatchTextInput(text);
}

// ---- application events, errors, busy probes ----

void Runtime::applicationDidEnterBackground()
{
    m_dispatcher.dispatchCustomEvent(kBackgroundEvent);
}

void Runtime::applicationWillEnterForeground()
{
    m_dispatcher.dispatchCustomEvent(kForegroundEvent);
}

void Runtime::applicationDidReceiveMemoryWarning()
{
    m_dispatcher.dispatchCustomEvent(kLowMemoryEvent);
}

void Runtime::setErrorHandler(std::function<void(const std::string&)> handler)
{
    CallbackGuard::setHandler(std::move(handler));
}

int Runtime::addBusyProbe(std::function<bool()> probe)
{
    // Ids only count up, so removing a probe does not free its id for a later one.
    const int id = m_nextProbeId++;
    m_busyProbes.emplace_back(id, std::move(probe));
    return id;
}

void Runtime::removeBusyProbe(int id)
{
    std::erase_if(m_busyProbes, [id](const auto& p) { return p.first == id; });
}

bool Runtime::isBusy() const
{
    for (const auto& entry : m_busyProbes) {
        const auto& probe = entry.second;
        // Stays false when the probe is empty or ends without giving an answer, so such a probe
        // does not hold up the clock.
        bool busy = false;
        CallbackGuard::run([&] { busy = probe && probe(); });
        if (busy)
            return true;
    }
    return false;
}

} // namespace engine
