#pragma once

class ResetTable;
class ScreenRegistry;

// The application core's screens: "UpdateApp" (the title screen, as the restart
// after a logout builds it), "WelcomeCtrl" (args: the version-check reply) and
// "RegisterRoleCtrl".
class CoreScreens {
public:
    static void registerScreens(ScreenRegistry& registry, ResetTable& resets);
};
