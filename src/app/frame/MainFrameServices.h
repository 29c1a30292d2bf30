#pragma once

#include "app/core/FrameServices.h"
#include "app/core/BareFrameServices.h"

// The frame calls answered by the live main scene, its tab controller, the
// home screen's features, the chat layers (channel list, broadcast lines) and
// the tutorial overlay, and the pick-one view of server popups on its modal
// stack, the quick-buy view built by name, and the sale buttons of the owned
// list and the bag; the calls of later subsystems are only logged, as before
// the main scene.
class MainFrameServices : public FrameServices {
public:
    void netDataRequestFinish(const std::string& pathOrHook) override;
    void showGuide(int guideId) override;
    void resetGuideState() override;
    void setLeftListData(const Json& channels) override;
    [[nodiscard]] std::shared_ptr<BaseCtrl> liveMainScene() override;

    void presenModelViewCtrl(std::shared_ptr<engine::Node> view) override;
    void dismissModelViewCtrl() override;
    void dismissModelViewCtrl(const std::shared_ptr<engine::Node>& view) override;
    void dismissAllModelViewCtrl() override;
    [[nodiscard]] std::shared_ptr<engine::Node> getViewCtrlByIndex(int index) override;
    std::shared_ptr<engine::Node> setSelectedIndex(int tab, const Json& args = Json()) override;
    void pushCtrl(std::shared_ptr<engine::Node> screen) override;
    void popRootCtrl() override;
    void popCtrl() override;
    void replaceCtrl(std::shared_ptr<engine::Node> screen) override;
    [[nodiscard]] std::shared_ptr<engine::Node> getTopCtrl() override;
    void setTeamCentreButtonHandler(std::function<void(int button)> handler) override;
    void goPayCtrl() override;
    std::shared_ptr<engine::Node> selectTab(engine::Node& homeRoot, int feature, const Json& info) override;
    void scaleButtonClick(engine::Node& listScreen) override;
    void saleitemCallback(engine::Node& bagRoot) override;
    [[nodiscard]] std::function<void()> requestPageData(engine::Node& view) override;
    void presentBuyPropTips(const Json& content, ViewRequest request) override;
    void presentCustomPopView(const Json& popup, bool readOnly, ViewRequest request) override;
    void setHttpMsgWithText(const Json& message) override;
    void showBarrageMsgWithText(const Json& message, int kind) override;
    void openHomePanel(engine::Node& icon, const Json& reply) override;

private:
    BareFrameServices m_logged;   // the later subsystems' calls
};
