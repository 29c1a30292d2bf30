#pragma once
#include <memory>

#include "engine/math/Color3B.h"
#include "engine/menu/MenuItem.h"

namespace engine {

// A menu item around a text node: it grows by kSelectedScale while selected and
// shows the disabled colour while disabled. It takes the text node's size.
class MenuItemLabel : public MenuItem {
public:
    static constexpr float kSelectedScale = 1.2f;

    static std::shared_ptr<MenuItemLabel> create(std::shared_ptr<Node> label, Callback callback = {});

    [[nodiscard]] const char* className() const override { return "MenuItemLabel"; }

    void setLabel(std::shared_ptr<Node> label);
    [[nodiscard]] Node* getLabel() const { return m_label.get(); }
    void setDisabledColor(Color3B color);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    std::shared_ptr<Node> m_label;
    Color3B m_disabledColor{126, 126, 126};
    Color3B m_enabledColor;
    float m_restScaleX = 1, m_restScaleY = 1;
};

} // namespace engine
