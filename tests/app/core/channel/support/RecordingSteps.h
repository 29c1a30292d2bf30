#pragma once

#include "app/core/state/AppGlobals.h"
#include "data/JsonRead.h"
#include "app/core/channel/LogoutSteps.h"
#include "engine/core/Layer.h"

#include <memory>
#include <string>
#include <vector>

namespace sdktest {

// The logout's outside steps, writing into a shared log; the start-up layer
// it makes is kept for the test to find.
class RecordingSteps : public LogoutSteps {
public:
    explicit RecordingSteps(std::vector<std::string>& log) : m_log(log) {}

    void removeMainSceneData() override
    {
        m_log.push_back(std::string("removeMainSceneData") + (has(USER_DATA(), "uid") ? " (uid)" : ""));
    }
    void stopMusic() override { m_log.push_back("stopMusic"); }
    std::shared_ptr<engine::Node> newUpdateApp() override
    {
        m_log.push_back("newUpdateApp");
        layer = engine::Node::create<engine::Layer>();
        return layer;
    }

    std::shared_ptr<engine::Node> layer;

private:
    std::vector<std::string>& m_log;
};

}  // namespace sdktest
