#pragma once

#include "app/core/FrameServices.h"

#include <memory>
#include <string>
#include <vector>

// Logs and remembers the frame calls until the main frame exists. The main
// scene is whichever controller was set as such.
class FrameServicesPlaceholder : public FrameServices {
public:
    void netDataRequestFinish(const std::string& pathOrHook) override;
    void setLeftListData(const Json& channels) override;
    [[nodiscard]] std::shared_ptr<BaseCtrl> liveMainScene() override { return m_mainScene.lock(); }

    void setMainScene(std::weak_ptr<BaseCtrl> mainScene) { m_mainScene = std::move(mainScene); }
    [[nodiscard]] const std::vector<std::string>& notices() const { return m_notices; }
    [[nodiscard]] const Json& lastChannels() const { return m_channels; }

private:
    std::weak_ptr<BaseCtrl> m_mainScene;
    std::vector<std::string> m_notices;
    Json m_channels;
};
