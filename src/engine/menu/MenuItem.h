#pragma once
#include <functional>
#include <memory>

#include "engine/core/Node.h"

namespace engine {

// An entry of a Menu: a tappable node, anchored at its centre, that is selected
// while a finger rests on it and activated when the finger lifts on it. A disabled
// item neither selects nor activates.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem&)>;

    static std::shared_ptr<MenuItem> create(Callback callback = {});

    MenuItem();
    [[nodiscard]] const char* className() const override { return "MenuItem"; }

    void setCallback(Callback callback) { m_callback = std::move(callback); }
    virtual void activate();                      // runs the callback when enabled
    virtual void selected() { m_selected = true; }
    virtual void unselected() { m_selected = false; }
    [[nodiscard]] bool isSelected() const { return m_selected; }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    [[nodiscard]] bool isEnabled() const { return m_enabled; }

private:
    Callback m_callback;
    bool m_selected = false;
    bool m_enabled = true;
};

} // namespace engine
