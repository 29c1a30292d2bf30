#pragma once

#include <memory>

namespace engine {
class Node;
}

// The steps of the way back to start-up that other parts of the client own:
// the main scene's data, the music, and a new start-up layer whose hand-over
// opens the login screen.
class LogoutSteps {
public:
    virtual ~LogoutSteps() = default;

    virtual void removeMainSceneData() = 0;
    virtual void stopMusic() = 0;
    [[nodiscard]] virtual std::shared_ptr<engine::Node> newUpdateApp() = 0;
};
