#pragma once

#include "quillkit/ui/IndicatorHost.h"
#include "quillkit/ui/UIScene.h"

#include <memory>

// The toolkit's scene as the core reaches it: controllers start and stop its
// activity indicator through the IndicatorHost seam.
class AppScene : public UIScene, public IndicatorHost {
public:
    void startIndicator(bool swallow) override { UIScene::startIndicator(swallow); }
    void stopIndicator() override { UIScene::stopIndicator(); }
    [[nodiscard]] bool isIndicatorShown() const override { return activity->isSpinnerShown(); }
};

// A new scene holding `layer` as its only screen; callers push it or replace the running scene.
[[nodiscard]] std::shared_ptr<AppScene> createScene(const std::shared_ptr<engine::Node>& layer);
