#pragma once

#include "app/core/BaseCtrl.h"
#include "app/core/screens/ScreenName.h"
#include "engine/core/Scheduler.h"

#include <memory>
#include <string>
#include <vector>

class FrameServices;
class TabBarController;
namespace engine {
class NamedEventListener;
}

// The root layer the player lives in after login: the background, the top
// bar, the tab controller, the modal stack over them, the bullet comments and
// the tutorial, and the two standing timers (the 1 s stamina and lock-time
// countdown and the 60 s socket ping). While it lives, `services` (given by the
// composition root) answer the frame calls; its teardown puts the bare frame back.
class MainScene : public BaseCtrl {
public:
    static constexpr int kBarrageDepth = 10;
    static constexpr int kGuideDepth = 120;
    static constexpr int kGuideTag = 1401;
    static constexpr int kOverGuideDepth = kGuideDepth + 1;   // popups the player must close first
    static constexpr const char* kBackgroundName = "mainscenebgSprite";

    explicit MainScene(bool newRole = false, std::shared_ptr<FrameServices> services = nullptr);
    ~MainScene() override;
    [[nodiscard]] const char* className() const override { return "MainScene"; }
    void init() override;

    [[nodiscard]] static std::shared_ptr<MainScene> getInstance();
    // The screen names that the tabs' roots are opened under.
    [[nodiscard]] static std::vector<ScreenName> tabRootScreens();
    static void removeMainSceneData();
    // Floats a chat message on the bullet-comment layer unless it is the
    // player's own or that kind is switched off.
    static void showBarrageMsgWithText(const Json& message, int kind);
    // Starts tutorial `guideId` (GuideView::showGuide): the registry's "GuideView" at
    // depth 120, tag 1401, unless a guide runs already.
    static void showGuide(int guideId);

    void presenModelViewCtrl(std::shared_ptr<engine::Node> view);
    void dismissModelViewCtrl();
    // Closes that view as the top's dismissal does, wherever it stands; nothing
    // for a view that is not on the stack (already dismissed, or never presented).
    void dismissModelViewCtrl(const std::shared_ptr<engine::Node>& view);
    void dismissAllModelViewCtrl();
    [[nodiscard]] std::shared_ptr<engine::Node> getViewCtrlByIndex(int index) const;
    [[nodiscard]] size_t modalCount() const { return m_modelViewCtrls.size(); }
    // A tutorial has started: the popups on the stack, and the views above them, go over its overlay.
    void liftModalsOverGuide();
    void setHeadViewVisible(bool visible);
    void crateUserInfoNode();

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
    [[nodiscard]] engine::Node* barrageCtrl() const { return m_barrageCtrl.get(); }
    [[nodiscard]] bool exitDialogShown() const { return !m_exitDialog.expired(); }

private:
    void initTabController();
    void addListeners();
    void removeListeners();
    void stopTimersAndListeners();
    void onForeground();
    void onBackground();
    void showExitDialog();
    void rebuildBackground();
    void dropDetachedModals();
    [[nodiscard]] int modalDepthFor(const engine::Node& view) const;
    static void closeModelView(engine::Node& view);
    [[nodiscard]] std::shared_ptr<engine::Node> buildRoot(int tab, const Json& args);

    bool m_newRole = false;
    std::shared_ptr<FrameServices> m_services;
    int m_defaultIndex = 1;
    bool m_needupdate = false;
    bool m_freedScene = false;
    std::vector<std::shared_ptr<engine::Node>> m_modelViewCtrls;
    std::shared_ptr<engine::Node> m_headView;
    std::shared_ptr<TabBarController> m_tabBarController;
    std::shared_ptr<engine::Node> m_barrageCtrl;
    std::weak_ptr<engine::Node> m_exitDialog;
    engine::Scheduler::Handle m_heartScheduler = 0;
    engine::Scheduler::Handle m_curHand = 0;
    std::shared_ptr<engine::NamedEventListener> m_enterForeground, m_enterBackground, m_warningLister,
        m_updateUserLister;
};
