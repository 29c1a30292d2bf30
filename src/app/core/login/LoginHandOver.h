#pragma once

#include <memory>

class AppScene;

// The steps the login screen and role creation share when they leave for the
// game: the push socket, the cache purge and the main scene.
class LoginHandOver {
public:
    static void connectSocket();
    static void purgeCaches();
    // The main scene for a returning player, or in tutorial mode for a new role.
    [[nodiscard]] static std::shared_ptr<AppScene> mainScene(bool tutorial);
};
