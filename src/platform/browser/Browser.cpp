#include "platform/browser/Browser.h"

#include "platform/http/WebAddress.h"
#include "platform/log/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace platform {

Browser::Browser() : m_launcher(&Browser::spawnDetached) {}

Browser::Browser(Launcher launcher) : m_launcher(std::move(launcher)) {}

bool Browser::openURL(const std::string& address) const
{
    if (!WebAddress::isAllowed(address)) {
        cclog("Browser: refused to open a non-web address");
        return false;
    }
    if (!m_launcher || !m_launcher({"xdg-open", address})) {
        cclog("Browser: could not start xdg-open");
        return false;
    }
    return true;
}

bool Browser::spawnDetached(const std::vector<std::string>& argv)
{
    if (argv.empty())
        return false;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    pid_t pid = 0;
    const int result = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (result != 0) {
        cclog("Browser: cannot run %s: %s", argv[0].c_str(), std::strerror(result));
        return false;
    }
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace platform
