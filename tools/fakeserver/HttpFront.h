#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <map>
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

    // Keeps the answers to `path` waiting (after they are recorded) until release(path).
    void hold(const std::string& path);
    // Lets the waiting answers to `path` go out, and later ones at once.
    void release(const std::string& path);
    // Requests waiting on a hold; release() takes its own out of the count before it returns.
    [[nodiscard]] std::size_t heldCount() const;

private:
    void waitFor(double seconds);   // a reply's delay; cut short by stop()
    void waitWhileHeld(const std::string& path);

    std::unique_ptr<httplib::Server> m_server;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_stopped;   // also woken by release()
    bool m_stopping = false;
    struct Hold {
        unsigned serial = 0;       // tells a hold from a later one on the same path
        std::size_t waiting = 0;   // requests waiting on it
    };
    std::map<std::string, Hold> m_holds;
    unsigned m_holdSerial = 0;
    std::atomic<bool> m_listenReturned{false};
};

} // namespace fakeserver
