#pragma once

#include "engine/core/ColorLayer.h"

#include <memory>

namespace engine {
class TouchListener;
}

// A dim over the screen that swallows every touch and holds a view at its middle.
class PresentView : public engine::ColorLayer {
public:
    explicit PresentView(std::shared_ptr<engine::Node> view);

    void init() override;
    [[nodiscard]] const char* className() const override { return "PresentView"; }

    [[nodiscard]] engine::Node* getView() const { return m_view.get(); }

private:
    std::shared_ptr<engine::Node> m_view;
    std::shared_ptr<engine::TouchListener> m_listener;
};
