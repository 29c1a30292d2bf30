#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/CallbackGuard.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/events/KeyCode.h"
#include "engine/math/Vec2.h"

// The real engine, headless: the null renderer, a virtual clock stepping 1/60 s a
// frame, and input sent through the real dispatcher at once. Errors that callbacks
// throw are collected in errors(). One harness at a time.
class EngineHarness {
public:
    explicit EngineHarness(engine::Size frameSize = {750, 1334});
    ~EngineHarness();
    EngineHarness(const EngineHarness&) = delete;
    EngineHarness& operator=(const EngineHarness&) = delete;

    [[nodiscard]] engine::Runtime& runtime() { return *m_runtime; }
    [[nodiscard]] engine::Scene* scene() const { return m_runtime->getRunningScene(); }
    // Runs a fresh empty scene (replacing the running one) and returns it.
    std::shared_ptr<engine::Scene> runEmptyScene();

    void advance(double seconds);                 // whole frames, rounded to the nearest
    void stepFrame();
    // Steps frames until `done` holds, at most `maxGameSeconds` of game time (or
    // until the run ends); true when it came to hold.
    bool runUntil(const std::function<bool()>& done, double maxGameSeconds);

    void tap(engine::Vec2 point);
    void tap(const engine::Node& node);           // the centre of its world bounds
    void press(engine::Vec2 point);
    void move(engine::Vec2 point);
    void release(engine::Vec2 point);
    void cancel();
    // Press, moves frame by frame while `seconds` of game time pass, release.
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    void key(engine::KeyCode key);                // pressed and released
    void back() { key(engine::KeyCode::Back); }
    void typeText(const std::string& text);

    // Searches the running scene (first in drawing order).
    [[nodiscard]] engine::Node* findByName(const std::string& name) const;
    [[nodiscard]] engine::Node* findByTag(int tag) const;
    [[nodiscard]] engine::Node* findByClass(const std::string& className) const;
    [[nodiscard]] engine::Node* findByText(const std::string& text) const;

    [[nodiscard]] nlohmann::ordered_json dump() const;
    [[nodiscard]] const std::vector<std::string>& errors() const { return m_errors; }

protected:
    void recordError(const std::string& message) { m_errors.push_back(message); }
    // Destroys the runtime and its scenes early, for harnesses whose services must outlive them.
    void shutDown() { m_runtime.reset(); }

private:
    std::unique_ptr<engine::Runtime> m_runtime;
    std::vector<std::string> m_errors;
};
