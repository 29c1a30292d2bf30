#pragma once

#include "app/core/IndicatorHost.h"
#include "engine/core/Scene.h"

#include <memory>

namespace engine {
class EventListenerTouchOneByOne;
}

// The scene screens live in, with its activity indicator, until the toolkit's
// own scene takes its place: the spinner is a hidden node that shows 0.3 s
// after a start, and swallows touches only when asked.
class AppScene : public engine::Scene, public IndicatorHost {
public:
    static constexpr int kIndicatorDepth = 10;

    void init() override;
    [[nodiscard]] const char* className() const override { return "AppScene"; }

    void startIndicator(bool swallow) override;
    void stopIndicator() override;
    [[nodiscard]] bool isIndicatorShown() const override;

private:
    std::shared_ptr<engine::Node> m_indicator;
    std::shared_ptr<engine::EventListenerTouchOneByOne> m_listener;
    bool m_swallow = false;
};

// A new scene holding `layer` as its only child; callers push it or replace the running scene.
[[nodiscard]] std::shared_ptr<AppScene> createScene(const std::shared_ptr<engine::Node>& layer);
