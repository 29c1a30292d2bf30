#pragma once

#include "data/Json.h"
#include "app/frame/TabBar.h"
#include "engine/core/Layer.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class NamedEventListener;
}

// The lower part of the main scene: the content area showing the top screen
// of the current tab's stack, and the bottom bar over it. A pushed screen's
// size alone decides where it lies and which bars show. The statics act on
// the live controller and do nothing (or give null or 0) without one.
class TabBarController : public engine::Layer {
public:
    // Builds the root screen of a tab (1 to 6) with its argument; tab 0 is the market modal.
    using RootFactory = std::function<std::shared_ptr<engine::Node>(int tab, const Json& args)>;
    using HeadVisibility = std::function<void(bool visible)>;

    struct Options {
        engine::Size size;
        std::vector<TabBar::Images> images;   // entries 0 to 6; the bar uses 1 to 6
        std::string background;
        RootFactory roots;
        HeadVisibility head;
        std::function<void(int tab)> selectedCallback;
        std::function<void(int guideId)> showGuide;   // starts a tutorial
        int defaultIndex = 1;
    };

    explicit TabBarController(Options options);
    ~TabBarController() override;
    void init() override;
    [[nodiscard]] const char* className() const override { return "TabBarController"; }

    // The six size classes for a controller of `size`, a bar band of `tabBarHeight`
    // and a top bar of `headHeight`, stored in gameSys.
    static void computeSizes(engine::Size size, float tabBarHeight, float headHeight);
    // contentSize1 to contentSize6 of gameSys by number; unset before a controller is built.
    [[nodiscard]] static std::optional<engine::Size> sizeClass(int n);
    struct Placement {
        float y = 0;
        std::optional<bool> head;      // forced visibility, else the screen's choice
        std::optional<bool> tabBar;
        bool sized = false;
    };
    [[nodiscard]] Placement placementFor(engine::Size screenSize) const;

    [[nodiscard]] static std::shared_ptr<TabBarController> live();
    static void pushCtrl(std::shared_ptr<engine::Node> screen);
    static void popCtrl();                    // pops after 0.1 s; the root never pops
    static void popRootCtrl();
    static void replaceCtrl(std::shared_ptr<engine::Node> screen);
    [[nodiscard]] static std::shared_ptr<engine::Node> getTopCtrl();
    [[nodiscard]] static int popCount();
    static std::shared_ptr<engine::Node> setSelectedIndex(int tab, const Json& args = Json());
    static void msgIndex(int tab, int count);
    static void goPayCtrl();
    static void selectedTeamCenterBt(int button);
    // The team screen's centre buttons; the team subsystem installs its handler on
    // the live controller, and it goes with that controller.
    static void setTeamCentreButtonHandler(std::function<void(int button)> handler);

    std::shared_ptr<engine::Node> setTabBarIndex(int tab, const Json& args = Json());
    void pushController(std::shared_ptr<engine::Node> screen);
    bool popController();
    void popRootController();
    void replaceController(std::shared_ptr<engine::Node> screen);
    void updateTabBarAniState();
    void freeCustomData();

    [[nodiscard]] std::shared_ptr<engine::Node> topCtrl() const;
    [[nodiscard]] int depth() const { return static_cast<int>(m_stack.size()); }
    [[nodiscard]] int currentIndex() const { return m_currentIndex; }
    [[nodiscard]] float tabBarHeight() const { return m_tabBarHeight; }
    [[nodiscard]] engine::Node& contentView() { return *m_contentView; }
    [[nodiscard]] TabBar& tabbar() { return *m_tabbar; }

private:
    struct Entry {
        std::shared_ptr<engine::Node> ctrl;
        float y = 0;
        bool head = true;
        bool tabBar = true;
    };
    void onBarTap(int tab);
    void reveal(const Entry& entry);
    void showBars(const Entry& entry);
    void dropStack();
    void removeGuideListener();
    static void freeScreen(engine::Node& screen);

    Options m_options;
    std::vector<Entry> m_stack;
    std::shared_ptr<engine::Node> m_contentView;
    std::shared_ptr<TabBar> m_tabbar;
    std::shared_ptr<engine::NamedEventListener> m_guideListener;
    std::function<void(int button)> m_teamCentreHandler;
    float m_tabBarHeight = 0;
    int m_currentIndex = 0;
};
