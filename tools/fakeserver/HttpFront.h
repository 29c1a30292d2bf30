#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace fakeserver {

class Responder;

// The HTTP side on 127.0.0.1, on cpp-httplib: hands every GET and POST to the responder and carries
// out its answer, including delays, a close without any answer and a connection dropped mid-body.
class HttpFront {
public:
    HttpFront();
    ~HttpFront();
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    // Binds (0: any free port) and listens; throws on failure. Returns the port.
    int bind(int port);
    void start(Responder& responder);
    void stop();
    [[nodiscard]] int port() const { return m_port; }

private:
    void waitFor(double seconds);   // a reply's delay; cut short by stop()

    std::unique_ptr<httplib::Server> m_server;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_stopping = false;
    std::atomic<bool> m_listenReturned{false};
};

} // namespace fakeserver
