/*
 * Starts the real client as a child process, signals it and checks that it shuts down through its
 * own exit path with status 0. A run gets an emptied directory; the first bytes in the log show
 * that the client is up, then the signal is sent, and the scene dump shows that the exit ran
 * through. It relies on POSIX process calls and on a client binary in CLIENT_BINARY_DIR.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {
namespace fs = std::filesystem;

// A started client, killed outright if a case leaves it running.
struct ClientProcess {
    pid_t pid = -1;
    ~ClientProcess()
    {
        // The guard matters because kill treats -1 as every process it may signal and 0 as the
        // caller's own group.
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
};

// Returns in the parent, with the child's pid or -1 if fork failed. The child never returns: it
// becomes the client or leaves with 127, without running the test program's exit handlers.
pid_t startClient(const std::vector<std::string>& args)
{
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    std::vector<char*> argv;
    std::string binary = CLIENT_BINARY_DIR "/client";
    argv.push_back(binary.data());
    for (const auto& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    ::execv(binary.c_str(), argv.data());
    ::_exit(127);
}

// Polls `done` every 10 ms, at most `tries` times: a bound for a hung client, not a timing.
template <typename Done>
bool pollFor(Done done, int tries = 2000)
{
    // With the default 2000 tries the sleeps add up to about 20 seconds before it gives up.
    for (int i = 0; i < tries; ++i) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

} // namespace

TEST(QuitSignal, AClientQuitsCleanlyOnTermAndInterruptInEveryMode)
{
    std::vector<std::vector<std::string>> modes = {
        {"--headless"},
        {"--headless", "--virtual-time"},
        {"--headless", "--engine-demo"},
    };
    if (std::getenv("DISPLAY"))
        modes.push_back({});   // a window, when a display is there
    // The process id in the name keeps test programs running at the same time out of each other's
    // directory.
    const fs::path dir = fs::temp_directory_path() / ("quit-signal-" + std::to_string(::getpid()));
    for (const auto& mode : modes) {
        // Every mode with SIGTERM; the interrupt once in the plain headless run.
        for (const int sig : {SIGTERM, SIGINT}) {
            if (sig == SIGINT && mode != modes.front())
                continue;
            std::string name;
            for (const auto& flag : mode)
                name += flag + " ";
            SCOPED_TRACE(name + (sig == SIGTERM ? "SIGTERM" : "SIGINT"));
            fs::remove_all(dir);
            fs::create_directories(dir);
            const fs::path log = dir / "data" / "gameErrorLog.txt";
            const fs::path dump = dir / "dump.json";
            auto args = mode;
            args.insert(args.end(), {"--data-dir", (dir / "data").string(), "--dump-scene", dump.string()});
            ClientProcess client;
            client.pid = startClient(args);
            ASSERT_GT(client.pid, 0);
            // The session record is written once the handlers are in place.
            ASSERT_TRUE(pollFor([&] {
                // The log may not exist yet. file_size then reports the error through the code and
                // returns the largest unsigned value, which is above 0, so the size alone would
                // pass as a started client.
                std::error_code ignored;
                return fs::file_size(log, ignored) > 0 && !ignored;
            })) << "the client started";
            ASSERT_EQ(::kill(client.pid, sig), 0);
            int status = 0;
            // With WNOHANG, waitpid returns 0 while the client still runs; once it returns the
            // pid, the process is reaped and its status filled in.
            ASSERT_TRUE(pollFor([&] { return ::waitpid(client.pid, &status, WNOHANG) == client.pid; }))
                << "the client ended after the signal";
            // The reaped pid may be given to another process, so the destructor must not kill it.
            client.pid = -1;
            ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself, not by its own hand";
            EXPECT_EQ(WEXITSTATUS(status), 0);
            EXPECT_TRUE(fs::is_regular_file(dump)) << "the exit ran to the end";
        }
    }
    fs::remove_all(dir);
}
