#pragma once

#include "app/frame/MainScene.h"
#include "harness/AppHarness.h"
#include "harness/LoginDriver.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace apptest {

// The client booted against the demo world (or the cases given), logged in by taps
// through the real login screens, to the real main scene. `Base` is the gtest fixture
// kind (a plain test or a parameterised one).
template <class Base = ::testing::Test>
class LoggedInWorld : public Base {
protected:
    explicit LoggedInWorld(AppHarness::Options options = AppHarness::demoWorld()) : app(std::move(options)) {}
    ~LoggedInWorld() override { MainScene::removeMainSceneData(); }

    // Picks the server in that row and half (row 1, left: the demo player's role), waits
    // for the main scene and lets it settle `settle` game seconds; null when it never came.
    MainScene* logIn(size_t row = 1, bool left = true, double settle = 0.5)
    {
        driver.pick(row, left);
        main = driver.waitFor<MainScene>("MainScene");
        if (main)
            app.advance(settle);
        return main;
    }

    [[nodiscard]] std::vector<fakeserver::Json> requestsTo(const std::string& path) const
    {
        return apptest::requestsTo(app, path);
    }
    [[nodiscard]] size_t requestCount(const std::string& path) const { return requestsTo(path).size(); }
    // The last request to the path; null when there is none.
    [[nodiscard]] fakeserver::Json lastTo(const std::string& path) const { return apptest::lastTo(app, path); }
    // Waits until `count` requests to the path were sent, then lets their replies land.
    bool waitForRequests(const std::string& path, size_t count, double settle = 0.3)
    {
        const bool reached =
            app.runUntil([&] { return requestsTo(path).size() >= count; }, logintest::kLoginBound);
        app.advance(settle);
        return reached;
    }

    AppHarness app;
    logintest::LoginDriver driver{app};
    MainScene* main = nullptr;
};

}  // namespace apptest
