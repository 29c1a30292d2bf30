#pragma once

#include "app/core/screens/ScreenNames.h"
#include "data/Json.h"

#include <memory>

namespace engine {
class Runtime;
class Node;
}  // namespace engine

class UpdateApp;

// The application object: the design resolution and the first scene, which
// holds the title screen and, once start-up has finished, the login screen
// above it.
class MyApp {
public:
    static constexpr float kDesignWidth = 750;
    static constexpr float kDesignHeight = 1334;
    static constexpr ScreenName kLoginScreen = screen::WelcomeCtrl;

    // The runtime keeps the width at 750 design units, the height following
    // the window, so there is nothing to set beyond checking that it runs.
    explicit MyApp(engine::Runtime& runtime);

    // A new scene with a new title screen, replacing the running scene or run
    // as the first one. The title screen is returned for callers that watch it.
    std::shared_ptr<UpdateApp> run();

    // A title screen whose hand-over adds the login screen, built from the
    // version-check reply, to the title screen's scene, above it. With
    // `reloadTexts` (the first start) the text table is read again first, so
    // that one the download brought takes effect.
    [[nodiscard]] static std::shared_ptr<UpdateApp> newUpdateApp(bool reloadTexts = false);
    static void showLoginScreen(engine::Node& scene, const Json& reply);

private:
    engine::Runtime& m_runtime;
};
