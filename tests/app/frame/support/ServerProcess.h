/*
 * Runs a server binary as a child process tied to one object's lifetime. The constructor returns
 * only once the child has reported both ports through a pipe, so clientSettings() can rely on
 * them, and it throws otherwise.
 */
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <regex>
#include <stdexcept>
#include <string>

namespace frametest {

// The fake server binary on free ports, as scripts/run starts it: its one
// line of output gives the ports. Stopped with SIGTERM when it goes.
class ServerProcess {
public:
    ServerProcess(const std::string& binary, const std::string& casesDir)
    {
        int out[2];
        if (::pipe(out) != 0)
            throw std::runtime_error("pipe failed");
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            ::execl(binary.c_str(), binary.c_str(), "--cases", casesDir.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        FILE* from = ::fdopen(out[0], "r");
        char line[256] = {};
        // Blocks until the child prints a line. As the parent's write end is closed, a child that
        // exits silently gives end of file here, not a hang.
        const bool read = from && std::fgets(line, sizeof line, from);
        if (from)
            std::fclose(from);
        std::smatch ports;
        const std::string text = read ? line : "";
        if (!std::regex_search(text, ports, std::regex(R"(listening http=(\d+) socket=(\d+))"))) {
            // A throwing constructor runs no destructor, so the child must be ended here.
            stop();
            throw std::runtime_error("the fake server did not start: " + text);
        }
        m_httpPort = ports[1];
        m_socketPort = ports[2];
    }
    ~ServerProcess() { stop(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // The client settings that point at this server.
    [[nodiscard]] std::string clientSettings() const
    {
        // The ports stay text: socket=5001 is spliced in unquoted and reads as the JSON number
        // 5001.
        return R"({"gateway": "http://127.0.0.1:)" + m_httpPort + R"(", "socketHost": "127.0.0.1", "socketPort": )" +
               m_socketPort + "}";
    }

private:
    void stop()
    {
        // kill() with -1 would signal every process the user may signal.
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
    }

    pid_t m_pid = -1;
    std::string m_httpPort, m_socketPort;
};

}  // namespace frametest
