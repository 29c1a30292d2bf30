#pragma once

#include "app/core/screens/ScreenRegistry.h"
#include "app/core/login/LoginHandOver.h"

namespace logintest {

// Registers the login screens for one test and puts the placeholders back after
// it, so that tests of the start-up screen in the same process still see them.
class LoginScreensGuard {
public:
    LoginScreensGuard() { LoginHandOver::registerLoginScreens(); }
    ~LoginScreensGuard()
    {
        ScreenRegistry::instance().add("WelcomeCtrl", nullptr);
        ScreenRegistry::instance().add("RegisterRoleCtrl", nullptr);
    }
    LoginScreensGuard(const LoginScreensGuard&) = delete;
    LoginScreensGuard& operator=(const LoginScreensGuard&) = delete;
};

}  // namespace logintest
