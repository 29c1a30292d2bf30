#pragma once

#include "app/core/AppContext.h"

#include <memory>
#include <string>

namespace apptest {

// Salts the tests sign with; the fake server uses its own from the settings file.
inline constexpr const char* kLoginSalt = "LoginSaltForTest";
inline constexpr const char* kRequestSalt = "ReqstSaltForTest";

// A fresh AppContext over a temporary writable folder, with every screen
// registered as start-up registers them, installed for the test's lifetime;
// the folder goes with it. An unknown screen name fails the test.
class TestApp {
public:
    explicit TestApp(const std::string& extraSettings = "{}");
    ~TestApp();
    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;

    [[nodiscard]] AppContext& context() { return *m_context; }
    [[nodiscard]] GameState& state() { return m_context->state(); }
    [[nodiscard]] const std::string& folder() const { return m_folder; }

    // A second context over the same folder, as after a restart.
    void restart();

private:
    std::string m_folder;
    std::string m_settings;
    std::shared_ptr<AppContext> m_context;
};

}  // namespace apptest
