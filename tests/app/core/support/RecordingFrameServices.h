#pragma once

#include "app/core/BareFrameServices.h"

#include <memory>
#include <string>
#include <vector>

namespace apptest {

// The logging frame that also remembers every call, for assertions. Tab
// switches can be made to give root screens, and a controller can stand as
// the main scene.
class RecordingFrameServices : public BareFrameServices {
public:
    void netDataRequestFinish(const std::string& pathOrHook) override;
    void setLeftListData(const Json& channels) override;
    [[nodiscard]] std::shared_ptr<BaseCtrl> liveMainScene() override { return m_mainScene.lock(); }

    void presenModelViewCtrl(std::shared_ptr<engine::Node> view) override;
    [[nodiscard]] std::shared_ptr<engine::Node> getViewCtrlByIndex(int index) override;
    std::shared_ptr<engine::Node> setSelectedIndex(int tab, const Json& args = Json()) override;
    void pushCtrl(std::shared_ptr<engine::Node> screen) override;
    void popRootCtrl() override;
    void goPayCtrl() override;
    std::shared_ptr<engine::Node> selectTab(engine::Node& homeRoot, int feature, const Json& info) override;
    void scaleButtonClick(engine::Node& listScreen) override;
    void saleitemCallback(engine::Node& bagRoot) override;
    [[nodiscard]] std::function<void()> requestPageData(engine::Node& view) override;
    void presentBuyPropTips(const Json& content, ViewRequest request) override;
    void presentCustomPopView(const Json& popup, bool readOnly, ViewRequest request) override;
    void setHttpMsgWithText(const Json& message) override;

    // Every frame call as {"call": name, "value": argument}, in order, and
    // the request function of the last quick-buy or pick-one view.
    [[nodiscard]] const std::vector<Json>& frameCalls() const { return m_frameCalls; }
    [[nodiscard]] const ViewRequest& lastViewRequest() const { return m_viewRequest; }
    // Roots that tab switches give from now on (none by default), and the home feature screens.
    void setTabRoots(bool give) { m_giveRoots = give; }
    [[nodiscard]] size_t modalCount() { return openModals(); }
    [[nodiscard]] const std::vector<std::string>& tabCalls() const { return m_tabCalls; }

    void setMainScene(std::weak_ptr<BaseCtrl> mainScene) { m_mainScene = std::move(mainScene); }
    [[nodiscard]] const std::vector<std::string>& notices() const { return m_notices; }
    [[nodiscard]] const Json& lastChannels() const { return m_channels; }

private:
    void remember(const char* name, const Json& value);
    [[nodiscard]] std::shared_ptr<engine::Node> giveRoot(const std::string& name);
    [[nodiscard]] static Json describe(const engine::Node& screen);   // a stand-in's name and arguments

    std::weak_ptr<BaseCtrl> m_mainScene;
    std::vector<std::string> m_tabCalls;
    std::vector<Json> m_frameCalls;
    ViewRequest m_viewRequest;
    bool m_giveRoots = false;
    std::vector<std::shared_ptr<engine::Node>> m_roots;   // kept alive as a tab stack would
    std::vector<std::string> m_notices;
    Json m_channels;
};

}  // namespace apptest
