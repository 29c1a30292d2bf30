/*
 * Builds a working app context for a test over a folder of its own, and takes both away at the
 * end. The constructor settles the folder and the settings text, then leaves the rest to
 * restart(), which can run again over the same two.
 */
#include "app/core/support/TestApp.h"

#include "app/AllScreens.h"
#include "data/JsonRead.h"
#include "harness/AppHarness.h"
#include "engine/files/Files.h"

#include <atomic>
#include <filesystem>
#include <unistd.h>

namespace apptest {

namespace {

std::string newFolder()
{
    static std::atomic<int> serial{0};
    // The process id keeps parallel test runs apart and the serial keeps apps within one run
    // apart, as in "4242-0" and then "4242-1".
    const auto folder = std::filesystem::path(CLIENT_BINARY_DIR) / "app-test-tmp" /
                        (std::to_string(::getpid()) + "-" + std::to_string(serial++));
    // A folder left by an earlier process with the same id would otherwise bring its stored values
    // into this test.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string() + "/";
}

}  // namespace

TestApp::TestApp(const std::string& extraSettings) : m_folder(newFolder())
{
    engine::Files::instance().setSearchPaths({std::string(CLIENT_SOURCE_DIR) + "/res"});
    Json settings = {{"loginSalt", kLoginSalt}, {"requestSalt", kRequestSalt}};
    // Extra settings win over the two salts when they use the same key; text that does not decode
    // to an object is ignored.
    if (auto extra = decodeJson(extraSettings); extra && extra->is_object())
        settings.update(*extra);
    m_settings = settings.dump();
    restart();
}

TestApp::~TestApp()
{
    // The context is uninstalled and released before its folder is deleted.
    AppContext::install(nullptr);
    m_context.reset();
    // With an error code, a failed delete does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

void TestApp::restart()
{
    platform::Settings settings;
    settings.loadText(m_settings, "test settings");
    AppContext::install(nullptr);
    m_context = std::make_shared<AppContext>(m_folder, std::move(settings));
    registerAllScreens(m_context->screens(), m_context->state().modules());
    installAppServices(*m_context);
    AppHarness::failOnUnknownScreens(m_context->screens());
    // Installed last, once the screens and services are in place. References taken from the
    // earlier context must not be used after this.
    AppContext::install(m_context);
}

}  // namespace apptest
