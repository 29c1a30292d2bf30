#pragma once
#include <memory>

#include "engine/menu/MenuItem.h"

namespace engine {

// A menu item showing one of three nodes: the normal one, the selected one while
// selected, the disabled one while disabled (each falls back to the normal node).
// The item takes the normal node's size; the nodes sit at its lower-left corner.
class MenuItemSprite : public MenuItem {
public:
    static std::shared_ptr<MenuItemSprite> create(std::shared_ptr<Node> normal, std::shared_ptr<Node> selected = nullptr,
                                                  std::shared_ptr<Node> disabled = nullptr, Callback callback = {});

    [[nodiscard]] const char* className() const override { return "MenuItemSprite"; }

    void setNormalImage(std::shared_ptr<Node> image);
    void setSelectedImage(std::shared_ptr<Node> image);
    void setDisabledImage(std::shared_ptr<Node> image);
    [[nodiscard]] Node* getNormalImage() const { return m_normal.get(); }
    [[nodiscard]] Node* getSelectedImage() const { return m_selected.get(); }
    [[nodiscard]] Node* getDisabledImage() const { return m_disabled.get(); }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void replace(std::shared_ptr<Node>& slot, std::shared_ptr<Node> image);
    void updateImages();

    std::shared_ptr<Node> m_normal, m_selected, m_disabled;
};

} // namespace engine
