#pragma once

#include "engine/core/Scene.h"
#include "quillkit/ui/UIActivityIndicator.h"

#include <memory>

// The scene screens live in. It carries one activity indicator above them,
// and when it leaves the stage it takes the banner stack with it, so no
// banner outlives its scene.
class UIScene : public engine::Scene {
public:
    static constexpr int kIndicatorDepth = 10;
    static constexpr int kBannerStackTag = 1101;

    void init() override;
    [[nodiscard]] const char* className() const override { return "UIScene"; }
    void onExit() override;

    void startIndicator(bool swallow);
    void stopIndicator();

    std::shared_ptr<UIActivityIndicator> activity;
};
