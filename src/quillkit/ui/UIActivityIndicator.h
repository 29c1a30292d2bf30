#pragma once

#include "engine/core/Node.h"

#include <memory>

namespace engine {
class TouchListener;
}

// The full-screen busy spinner. startAni shows it only 0.3 s later, so a
// request that ends sooner never shows it and never blocks a touch; its
// listener takes every touch and swallows only while asked to.
class UIActivityIndicator : public engine::Node {
public:
    static constexpr float kShowDelay = 0.3f;
    static constexpr float kTurnSeconds = 1;

    void init() override;
    [[nodiscard]] const char* className() const override { return "UIActivityIndicator"; }

    void startAni(bool swallow);
    void stopAni();
    void setSwallowTouches(bool swallow);

    [[nodiscard]] bool isSpinnerShown() const;
    [[nodiscard]] bool isSwallowingTouches() const;

    std::shared_ptr<engine::Node> indicator;                   // the spinner, hidden at rest
    std::shared_ptr<engine::TouchListener> listener;

private:
    void spin();
};
