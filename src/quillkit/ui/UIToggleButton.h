#pragma once

#include "engine/core/Node.h"
#include "quillkit/ui/UIToggleButtonOptions.h"

#include <functional>
#include <memory>

namespace engine {
class TouchListener;
class Label;
class Touch;
}  // namespace engine

// A three-picture toggle button with a caption: a touch that begins on it
// shows state 2, and its release shows the end state, calls back and plays
// the click sound. Without a first picture it is an empty node.
class UIToggleButton : public engine::Node {
public:
    using Callback = std::function<void()>;
    static constexpr int kStates = 3;
    static constexpr int kLabelDepth = 10;

    UIToggleButton(UIToggleButtonOptions options, Callback callback);

    void init() override;
    [[nodiscard]] const char* className() const override { return "UIToggleButton"; }

    void setSelectByTag(int tag);             // clamped to 1 .. 3; brings that picture to the front
    [[nodiscard]] int getSelectTag() const { return m_selectTag; }
    [[nodiscard]] engine::Label* getLabel() const { return m_label.get(); }

    // Offered as a UIButton offers them; on the toggle they do nothing.
    void setTouchEnabled(bool /*enabled*/) {}
    void setButtonSouond(bool /*enabled*/) {}
    void dispose() {}

private:
    bool touchBegan(const engine::Touch& touch);
    void touchEnded();

    UIToggleButtonOptions m_options;
    Callback m_callback;
    int m_selectTag = 1;
    std::shared_ptr<engine::Label> m_label;
    std::shared_ptr<engine::TouchListener> m_listener;
};
