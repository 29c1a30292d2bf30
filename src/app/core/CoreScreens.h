#pragma once

class ScreenRegistry;

// The application core's screens: "UpdateApp" (the title screen, as the restart
// after a logout builds it) and "WelcomeCtrl" (args: the version-check reply).
class CoreScreens {
public:
    static void registerScreens(ScreenRegistry& registry);
};
