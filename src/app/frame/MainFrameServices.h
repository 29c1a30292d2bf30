#pragma once

#include "app/core/FrameServicesPlaceholder.h"

// The frame calls answered by the live main scene and its tab controller;
// the calls of later subsystems (tutorial, chat, sale buttons, quick-buy
// views) still go to the logging stand-in.
class MainFrameServices : public FrameServicesPlaceholder {
public:
    [[nodiscard]] std::shared_ptr<BaseCtrl> liveMainScene() override;

    void presenModelViewCtrl(std::shared_ptr<engine::Node> view) override;
    void dismissModelViewCtrl() override;
    void dismissAllModelViewCtrl() override;
    [[nodiscard]] std::shared_ptr<engine::Node> getViewCtrlByIndex(int index) override;
    std::shared_ptr<engine::Node> setSelectedIndex(int tab, const Json& args = Json()) override;
    void pushCtrl(std::shared_ptr<engine::Node> screen) override;
    void popRootCtrl() override;
    void goPayCtrl() override;
};
