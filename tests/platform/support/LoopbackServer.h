#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace platform::test {

// An HTTP server on 127.0.0.1 and an ephemeral port, run on its own thread for
// the life of a test. Register handlers on server() before start().
class LoopbackServer {
public:
    LoopbackServer() = default;
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    [[nodiscard]] httplib::Server& server() { return m_server; }
    void start();
    [[nodiscard]] int port() const { return m_port; }
    [[nodiscard]] std::string url(const std::string& path) const;

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
};

}  // namespace platform::test
