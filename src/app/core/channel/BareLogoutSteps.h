#pragma once

#include "app/core/channel/LogoutSteps.h"

// The logout steps of a context without the main frame's: removing the main
// scene's data and stopping the music are logged, and the start-up layer is the
// registry's "UpdateApp" screen.
class BareLogoutSteps : public LogoutSteps {
public:
    void removeMainSceneData() override;
    void stopMusic() override;
    [[nodiscard]] std::shared_ptr<engine::Node> newUpdateApp() override;
};
