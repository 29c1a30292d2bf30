/*
 * Drives a Runtime over a null renderer by hand. In these helpers time passes only through
 * stepFrame, which advance, runUntil and drag call in loops; touches, keys and text are handed to
 * the runtime at once and take no game time. The lookups search the running scene and give null
 * when there is none. Once shutDown has destroyed the runtime, none of the helpers may be called.
 */
#include "harness/EngineHarness.h"

#include <cmath>

#include "engine/core/NodeQuery.h"
#include "engine/core/SceneDump.h"
#include "engine/render/NullRenderer.h"

using namespace engine;

EngineHarness::EngineHarness(Size frameSize)
    : m_runtime(std::make_unique<Runtime>(std::make_unique<NullRenderer>(), frameSize))
{
    m_runtime->setErrorHandler([this](const std::string& message) { recordError(message); });
}

EngineHarness::~EngineHarness()
{
    m_runtime.reset();
    // The handler is static and would outlive this harness, so it is cleared, but only after the
    // runtime's teardown.
    CallbackGuard::setHandler(nullptr);
}

std::shared_ptr<Scene> EngineHarness::runEmptyScene()
{
    auto scene = Node::create<Scene>();
    m_runtime->runWithScene(scene);
    return scene;
}

void EngineHarness::advance(double seconds)
{
    // At 60 frames a second 0.1 s plays 6 frames, and less than half a frame plays none.
    const auto frames = std::lround(seconds / Runtime::kVirtualFrame);
    for (long i = 0; i < frames; ++i)
        stepFrame();
}

void EngineHarness::stepFrame()
{
    m_runtime->stepVirtualFrame();
}

bool EngineHarness::runUntil(const std::function<bool()>& done, double maxGameSeconds)
{
    const double end = m_runtime->getGameTime() + maxGameSeconds;
    // The condition is tested before the first step, so one that already holds costs no frame.
    while (!done()) {
        if (m_runtime->getGameTime() >= end || m_runtime->isEnding())
            return done();
        stepFrame();
    }
    return true;
}

void EngineHarness::tap(Vec2 point)
{
    press(point);
    release(point);
}

void EngineHarness::tap(const Node& node)
{
    const Rect box = node.getWorldBoundingBox();
    tap({box.midX(), box.midY()});
}

void EngineHarness::press(Vec2 point)
{
    m_runtime->handleTouch(TouchPhase::Began, point);
}

void EngineHarness::move(Vec2 point)
{
    m_runtime->handleTouch(TouchPhase::Moved, point);
}

void EngineHarness::release(Vec2 point)
{
    m_runtime->handleTouch(TouchPhase::Ended, point);
}

void EngineHarness::cancel()
{
    m_runtime->handleTouch(TouchPhase::Cancelled, {});
}

void EngineHarness::drag(Vec2 from, Vec2 to, double seconds)
{
    press(from);
    // At least one step, so that a drag of zero seconds still sends a move to its end point. For
    // 0.1 s there are 6 steps, the third halfway along and the sixth at the end.
    const auto frames = std::max(1L, std::lround(seconds / Runtime::kVirtualFrame));
    for (long i = 1; i <= frames; ++i) {
        stepFrame();
        move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
    }
    release(to);
}

void EngineHarness::key(KeyCode key)
{
    m_runtime->handleKey(key, true);
    m_runtime->handleKey(key, false);
}

void EngineHarness::typeText(const std::string& text)
{
    m_runtime->handleText(text);
}

Node* EngineHarness::findByName(const std::string& name) const
{
    return scene() ? NodeQuery::findByName(*scene(), name) : nullptr;
}

Node* EngineHarness::findByTag(int tag) const
{
    return scene() ? NodeQuery::findByTag(*scene(), tag) : nullptr;
}

Node* EngineHarness::findByClass(const std::string& className) const
{
    return scene() ? NodeQuery::findByClass(*scene(), className) : nullptr;
}

Node* EngineHarness::findByText(const std::string& text) const
{
    return scene() ? NodeQuery::findByText(*scene(), text) : nullptr;
}

nlohmann::ordered_json EngineHarness::dump() const
{
    // Without a running scene the result is a JSON null.
    return scene() ? SceneDump::toJson(*scene()) : nlohmann::ordered_json();
}
