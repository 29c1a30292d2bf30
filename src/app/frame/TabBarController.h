#pragma once

#include "app/core/Json.h"
#include "engine/core/Layer.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The lower part of the main scene: the content area showing the top screen
// of the current tab's stack, and the bottom bar over it. A pushed screen's
// size alone decides where it lies and which bars show.
class TabBarController : public engine::Layer {
public:
    // Builds the root screen of a tab (1 to 6) with its argument; tab 0 is the market modal.
    using RootFactory = std::function<std::shared_ptr<engine::Node>(int tab, const Json& args)>;
    using HeadVisibility = std::function<void(bool visible)>;

    TabBarController(engine::Size size, float barHeight, RootFactory roots, HeadVisibility head,
                     std::function<void(int tab)> selectedCallback);
    [[nodiscard]] const char* className() const override { return "TabBarController"; }

    // The six size classes for a controller of `size`, a bar band of `tabBarHeight`
    // and a top bar of `headHeight`, stored in gameSys.
    static void computeSizes(engine::Size size, float tabBarHeight, float headHeight);
    struct Placement {
        float y = 0;
        std::optional<bool> head;      // forced visibility, else the screen's choice
        std::optional<bool> tabBar;
        bool sized = false;
    };
    [[nodiscard]] Placement placementFor(engine::Size screenSize) const;

    std::shared_ptr<engine::Node> setTabBarIndex(int tab, const Json& args = Json());
    void pushController(std::shared_ptr<engine::Node> screen, bool headVisible = true, bool tabBarVisible = true);
    void popCtrl();                   // pops after 0.1 s
    bool popController();
    void popRootController();
    void replaceCtrl(std::shared_ptr<engine::Node> screen);
    void freeCustomData();

    [[nodiscard]] std::shared_ptr<engine::Node> getTopCtrl() const;
    [[nodiscard]] int popCount() const { return static_cast<int>(m_stack.size()); }
    [[nodiscard]] int currentIndex() const { return m_currentIndex; }
    [[nodiscard]] float tabBarHeight() const { return m_tabBarHeight; }
    [[nodiscard]] engine::Node& contentView() { return *m_contentView; }
    [[nodiscard]] engine::Node& tabbar() { return *m_tabbar; }

private:
    struct Entry {
        std::shared_ptr<engine::Node> ctrl;
        float y = 0;
        bool head = true;
        bool tabBar = true;
    };
    void reveal(const Entry& entry);
    static void freeScreen(engine::Node& screen);

    std::vector<Entry> m_stack;
    std::shared_ptr<engine::Node> m_contentView;
    std::shared_ptr<engine::Node> m_tabbar;
    RootFactory m_roots;
    HeadVisibility m_head;
    std::function<void(int)> m_selectedCallback;
    float m_tabBarHeight = 0;
    int m_currentIndex = 0;
};
