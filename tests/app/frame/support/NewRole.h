#pragma once

#include "app/core/login/LoginWorld.h"
#include "harness/LoginDriver.h"
#include "app/widgets/login/RegisterRoleCtrl.h"
#include "app/frame/MainScene.h"

#include <gtest/gtest.h>

namespace frametest {

// The demo world's new account: server 4 has no role for it, so the player
// takes the offered name and creates one, and the main scene opens on it.
inline void createRole(AppHarness& app, logintest::LoginDriver& driver)
{
    driver.pick(1, false);
    auto* role = driver.waitFor<RegisterRoleCtrl>("RegisterRoleCtrl");
    ASSERT_NE(role, nullptr);
    ASSERT_TRUE(app.runUntil([&] { return role->randomNickname().has_value(); }, logintest::kBound));
    driver.tapAndSettle(*role->confirmButton());
    driver.tapAndSettle(*role->confirmButton());
    ASSERT_NE(driver.waitFor<MainScene>("MainScene"), nullptr);
    app.advance(0.5);
}

}  // namespace frametest
