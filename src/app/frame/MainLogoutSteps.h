#pragma once

#include "app/core/channel/LogoutSteps.h"

// The logout's steps once the main frame exists: the main scene's teardown
// (its timers, listeners, tabs and modal views), the music stopped, and a new
// start-up layer from the registry's "UpdateApp".
class MainLogoutSteps : public LogoutSteps {
public:
    void removeMainSceneData() override;
    void stopMusic() override;
    [[nodiscard]] std::shared_ptr<engine::Node> newUpdateApp() override;
};
