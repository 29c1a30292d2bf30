#pragma once

#include <functional>
#include <string>

namespace platform {

class KvStore;

// The desktop side of the app's plain native functions: the download folder,
// quitting the app and the build version.
class NativeFunctions {
public:
    static constexpr const char* kDownloadFolder = "hotupdate";

    NativeFunctions(std::string writablePath, KvStore& store, std::string buildVersion);

    // The download folder: a fixed subfolder of the writable folder, never empty.
    [[nodiscard]] std::string getDownloadDir() const;
    // Makes the download folder when needed and returns its path.
    std::string createDownloadDir() const;
    // Flushes the store and asks the main loop to end.
    void endToGame();
    void setQuitHandler(std::function<void()> handler) { m_quit = std::move(handler); }
    // The installed package's version: a build setting, "" on desktop by default.
    [[nodiscard]] const std::string& getPackageVersion() const { return m_buildVersion; }

private:
    std::string m_writablePath;
    KvStore& m_store;
    std::string m_buildVersion;
    std::function<void()> m_quit;
};

}  // namespace platform
