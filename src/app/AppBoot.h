#pragma once

#include "engine/core/LaunchOptions.h"

#include <memory>
#include <string>

namespace engine {
class Runtime;
}

namespace platform {
class ErrorLog;
class ErrorTrap;
}  // namespace platform

class AppContext;

// Builds the running application from the launch options, the same way for the
// client's main and for the test harness: the writable folder (--data-dir), the
// resource search path (the hot-update folder, then the packaged resources), the
// settings (the packaged file, then --config), the error log with its session line,
// and the installed AppContext with every subsystem's screens registered. start()
// then hooks it all into a runtime.
class AppBoot {
public:
    // `resDir`: the packaged resources. Test processes pass `crashHandler` false,
    // since they keep their own signal handlers.
    AppBoot(const engine::LaunchOptions& options, const std::string& resDir, bool crashHandler = true);
    ~AppBoot();
    AppBoot(const AppBoot&) = delete;
    AppBoot& operator=(const AppBoot&) = delete;

    // False when --config cannot be read or the writable folder cannot be made;
    // error() says which. The context exists either way.
    [[nodiscard]] bool ok() const { return m_error.empty(); }
    [[nodiscard]] const std::string& error() const { return m_error; }

    // Attaches the context (HTTP polled every frame, the virtual clock held while
    // requests are in flight), sends escaped errors to the error trap, and runs the
    // first scene.
    void start(engine::Runtime& runtime);
    // The error trap: console and "gameErrorLog.txt".
    void reportError(const std::string& message);

    [[nodiscard]] AppContext& context() { return *m_context; }
    [[nodiscard]] const std::string& errorLogPath() const;

private:
    std::unique_ptr<platform::ErrorLog> m_errorLog;
    std::unique_ptr<platform::ErrorTrap> m_trap;
    std::shared_ptr<AppContext> m_context;
    std::string m_error;
    bool m_started = false;
};
