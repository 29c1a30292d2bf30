#pragma once

#include "app/core/BaseCtrl.h"
#include "engine/core/Scheduler.h"

#include <memory>
#include <vector>

class TabBarController;

// The root layer the player lives in after login: the top bar, the tab
// controller, the modal stack over them, and the two standing timers (the
// 1 s stamina and lock-time countdown and the 60 s socket ping).
class MainScene : public BaseCtrl {
public:
    explicit MainScene(bool newRole = false);
    ~MainScene() override;
    [[nodiscard]] const char* className() const override { return "MainScene"; }
    void init() override;

    [[nodiscard]] static std::shared_ptr<MainScene> getInstance() { return s_live.lock(); }
    // Opens "MainScene" through the screen registry.
    static void registerMainScene();
    static void removeMainSceneData();

    void presenModelViewCtrl(std::shared_ptr<engine::Node> view);
    void dismissModelViewCtrl();
    void dismissAllModelViewCtrl();
    [[nodiscard]] std::shared_ptr<engine::Node> getViewCtrlByIndex(int index) const;
    [[nodiscard]] size_t modalCount() const { return m_modelViewCtrls.size(); }
    void setHeadViewVisible(bool visible);

    // One tick of the stamina and lock-time countdown.
    static void countdownTick();
    void heartFuncCallback();
    void useSocket();
    void socketReceiveCallback(int packetType, const Json& body) override;
    void addSocket() override;
    void removeSocket() override;
    void selectedTabBarIndex(int tab);
    void onBackKey();
    void onEnter() override;
    void freeCustomData() override;

    [[nodiscard]] TabBarController* tabBarController() const { return m_tabBarController.get(); }
    [[nodiscard]] engine::Node* headView() const { return m_headView.get(); }
    [[nodiscard]] bool exitDialogShown() const { return !m_exitDialog.expired(); }

private:
    void initTabController();
    void dropDetachedModals();
    [[nodiscard]] std::shared_ptr<engine::Node> buildRoot(int tab, const Json& args);
    [[nodiscard]] static std::shared_ptr<engine::Node> createHeadView();

    static std::weak_ptr<MainScene> s_live;

    bool m_newRole = false;
    int m_defaultIndex = 1;
    bool m_needupdate = false;
    bool m_freedScene = false;
    std::vector<std::shared_ptr<engine::Node>> m_modelViewCtrls;
    std::shared_ptr<engine::Node> m_headView;
    std::shared_ptr<TabBarController> m_tabBarController;
    std::weak_ptr<engine::Node> m_exitDialog;
    engine::Scheduler::Handle m_heartScheduler = 0;
    engine::Scheduler::Handle m_curHand = 0;
};
