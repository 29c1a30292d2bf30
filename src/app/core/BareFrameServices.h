#pragma once

#include "app/core/FrameServices.h"

#include <memory>
#include <string>
#include <vector>

// The frame before the main scene exists and after a logout: it logs each
// call. Modal views go on the running scene, there is no main scene, and no
// tab has a root screen.
class BareFrameServices : public FrameServices {
public:
    void netDataRequestFinish(const std::string& pathOrHook) override;
    void showGuide(int guideId) override;
    void resetGuideState() override;
    void setLeftListData(const Json& channels) override;
    [[nodiscard]] std::shared_ptr<BaseCtrl> liveMainScene() override { return nullptr; }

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

protected:
    [[nodiscard]] size_t openModals();               // modal views still on a scene

private:
    void pruneModals();
    static void note(const char* name);

    static constexpr int kModalDepth = 5;            // below the bullet-comment layer
    std::vector<std::weak_ptr<engine::Node>> m_modals;
};
