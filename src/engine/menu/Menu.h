#pragma once
#include <memory>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

class TouchListener;
class MenuItem;
class Touch;

// A node holding menu items (its MenuItem children, placed in its space). A touch
// that begins on an enabled, visible item is claimed and, by default, swallowed; the
// item under the finger is selected as it moves, and the one under it at the release
// is activated. A menu that does not swallow shares its touches with the views below
// (a menu in a table cell): there a touch that moves farther than a scroll view's drag
// threshold is the list's drag and activates nothing. Parts of a list scrolled out of
// sight take no touch.
class Menu : public Node {
public:
    static std::shared_ptr<Menu> create(const std::vector<std::shared_ptr<MenuItem>>& items = {});

    void init() override;
    void onExit() override;
    [[nodiscard]] const char* className() const override { return "Menu"; }

    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    void setSwallowTouches(bool swallow);
    [[nodiscard]] bool isSwallowTouches() const;
    [[nodiscard]] MenuItem* getSelectedItem() const { return m_selected.get(); }

private:
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void touchCancelled();
    [[nodiscard]] std::shared_ptr<MenuItem> itemAt(Vec2 worldPoint) const;
    void select(std::shared_ptr<MenuItem> item);

    std::shared_ptr<TouchListener> m_listener;
    std::shared_ptr<MenuItem> m_selected;
    bool m_enabled = true;
    bool m_tracking = false;
    bool m_dragged = false;
    Vec2 m_touchStart;
};

} // namespace engine
