#pragma once

#include "app/core/channel/LogoutSteps.h"

// Stands in until the main frame and the music exist: those steps are
// logged, and the start-up layer is the registry's "UpdateApp" screen.
class LogoutStepsPlaceholder : public LogoutSteps {
public:
    void removeMainSceneData() override;
    void stopMusic() override;
    [[nodiscard]] std::shared_ptr<engine::Node> newUpdateApp() override;
};
