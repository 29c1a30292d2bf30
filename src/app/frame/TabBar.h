#pragma once

#include "engine/core/Node.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class UIButton;

// The bottom bar of the main frame: six tab buttons over a background, each with a
// hidden new-message dot and an optional blink that cross-fades its two images.
// The bar keeps no selected look; a tap hands the tab to the owner's handler.
class TabBar : public engine::Node {
public:
    using TapHandler = std::function<void(int tab)>;
    struct Images {
        std::string normal;
        std::string selected;
    };

    static constexpr int kTabCount = 6;
    static constexpr int kBlinkActionTag = 0x7442;

    // images[N] for the tabs 1..6 (entry 0 unused); missing entries give no button.
    TabBar(std::vector<Images> images, std::string background, TapHandler onTap);
    void init() override;
    [[nodiscard]] const char* className() const override { return "TabBar"; }

    void setSelectedIndex(int tab);               // stops the tab's blink, then hands the tab to the handler
    void setNewMsg(int tab, int count);           // the dot shows while count > 0
    void setTabBarAni(int tab, bool on);          // starting a blink that runs already adds nothing

    [[nodiscard]] UIButton* button(int tab) const;   // null for a tab without a button
    [[nodiscard]] engine::Node* dot(int tab) const;
    [[nodiscard]] bool isBlinking(int tab) const;
    [[nodiscard]] engine::Node* normalImage(int tab) const;
    [[nodiscard]] engine::Node* selectedImage(int tab) const;

private:
    struct Tab {
        std::shared_ptr<UIButton> button;
        std::shared_ptr<engine::Node> normal;
        std::shared_ptr<engine::Node> selected;
        std::shared_ptr<engine::Node> dot;
    };

    [[nodiscard]] const Tab* tabAt(int tab) const;
    void addButton(int tab);

    std::vector<Images> m_images;
    std::string m_background;
    TapHandler m_onTap;
    std::array<Tab, kTabCount + 1> m_tabs{};      // by tab number, entry 0 unused
};
