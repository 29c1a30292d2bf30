#include "HttpFront.h"

#include "Responder.h"
#include "SocketLookup.h"

#include <httplib.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <chrono>
#include <stdexcept>

namespace fakeserver {
namespace {

constexpr const char* kHost = "127.0.0.1";

int connectionSocket(const httplib::Request& request)
{
    return SocketLookup::find(request.local_addr, request.local_port, request.remote_addr, request.remote_port);
}

} // namespace

HttpFront::HttpFront() : m_server(std::make_unique<httplib::Server>())
{
    // SO_REUSEADDR only: two servers must never share one fixed port.
    m_server->set_socket_options([](socket_t sock) {
        const int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    m_server->set_tcp_nodelay(true);
    m_server->set_keep_alive_timeout(1);   // keeps stop() quick with idle keep-alive connections
    m_server->set_pre_routing_handler([](const httplib::Request& request, httplib::Response&) {
        // Set on the connection itself too, whatever it inherited from the listener.
        if (const int fd = connectionSocket(request); fd >= 0) {
            const int yes = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
}

HttpFront::~HttpFront()
{
    stop();
}

int HttpFront::bind(int port)
{
    m_port = port == 0 ? m_server->bind_to_any_port(kHost) : (m_server->bind_to_port(kHost, port) ? port : -1);
    if (m_port <= 0)
        throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port) + " for HTTP");
    return m_port;
}

void HttpFront::start(Responder& responder)
{
    const auto handler = [this, &responder](const httplib::Request& request, httplib::Response& response) {
        const HttpAnswer answer = responder.answer(request.method, request.path, request.body);
        waitWhileHeld(request.path);
        if (answer.delay > 0)
            waitFor(answer.delay);
        if (answer.close) {
            if (const int fd = connectionSocket(request); fd >= 0)
                ::shutdown(fd, SHUT_RDWR);   // the library's write then fails and it drops the connection
            response.status = 500;
            return;
        }
        response.status = answer.status;
        if (answer.dropAfter) {
            const auto body = std::make_shared<std::string>(answer.body);
            const size_t limit = *answer.dropAfter;
            response.set_content_provider(body->size(), answer.contentType,
                                          [body, limit](size_t offset, size_t length, httplib::DataSink& sink) {
                                              if (offset >= limit)
                                                  return false;   // aborts: the client sees a short body
                                              sink.write(body->data() + offset, std::min(length, limit - offset));
                                              return true;
                                          });
            return;
        }
        response.set_content(answer.body, answer.contentType);
    };
    m_server->Get(".*", handler);
    m_server->Post(".*", handler);
    m_thread = std::thread([this] {
        m_server->listen_after_bind();
        m_listenReturned = true;
    });
}

void HttpFront::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_stopped.notify_all();
    if (m_thread.joinable()) {
        // stop() only ends a loop that has started, so wait for it to start (or to have failed).
        while (!m_server->is_running() && !m_listenReturned)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m_server->stop();
        m_thread.join();
    }
}

void HttpFront::hold(const std::string& path)
{
    std::lock_guard lock(m_mutex);
    m_holds.try_emplace(path, Hold{++m_holdSerial, 0});
}

void HttpFront::release(const std::string& path)
{
    {
        std::lock_guard lock(m_mutex);
        m_holds.erase(path);
    }
    m_stopped.notify_all();
}

std::size_t HttpFront::heldCount() const
{
    std::lock_guard lock(m_mutex);
    std::size_t count = 0;
    for (const auto& [path, waiting] : m_holds)
        count += waiting.waiting;
    return count;
}

void HttpFront::waitWhileHeld(const std::string& path)
{
    std::unique_lock lock(m_mutex);
    auto held = m_holds.find(path);
    if (held == m_holds.end())
        return;
    ++held->second.waiting;
    const unsigned serial = held->second.serial;
    // The count is the hold's: release() drops it whole, so a waiter no longer counts
    // from the moment its path is released, before this thread wakes.
    const auto sameHold = [this, &path, serial] {
        const auto found = m_holds.find(path);
        return found != m_holds.end() && found->second.serial == serial;
    };
    m_stopped.wait(lock, [this, &sameHold] { return m_stopping || !sameHold(); });
    if (sameHold())
        --m_holds[path].waiting;   // woken by stop() while still held
}

void HttpFront::waitFor(double seconds)
{
    std::unique_lock lock(m_mutex);
    m_stopped.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return m_stopping; });
}

} // namespace fakeserver
