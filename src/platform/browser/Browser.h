#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Opens web pages in the desktop's browser. Only http and https addresses are
// passed on, as one argument of `xdg-open`, never through a shell.
class Browser {
public:
    // Runs a program given as an argument vector; false when it could not start.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    Browser();
    explicit Browser(Launcher launcher);

    // False, with a log line, for any other address or a failed launch.
    bool openURL(const std::string& address) const;

    // The default launcher: posix_spawnp, reaped on a detached thread.
    static bool spawnDetached(const std::vector<std::string>& argv);

private:
    Launcher m_launcher;
};

}  // namespace platform
