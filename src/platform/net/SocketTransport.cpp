/*
 * Runs a TCP connection as a state machine that the owner drives with poll(). connect() gets
 * addresses, directly for a numeric host or from a worker thread for a name, and
 * startNextAddress() tries them in turn until one connects or the list ends in Failed. Once
 * connected, send() adds to m_pending and writes what the kernel accepts, while poll() writes the
 * rest and fills m_received for takeReceived(). A peer's close or a socket error goes through
 * dropConnection(), which returns the state to Closed.
 */
#include "platform/net/SocketTransport.h"

#include "platform/log/Log.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kCloseFlushMillis = 250;
constexpr std::size_t kReadChunk = 64 * 1024;
constexpr std::size_t kMaxReceived = 8 * 1024 * 1024;   // beyond this, bytes wait in the kernel

// Copies each socket address out as raw bytes, because the list is freed before returning. The
// result is empty when the lookup fails.
std::vector<std::vector<unsigned char>> resolve(const std::string& host, std::uint16_t port)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* list = nullptr;
    std::vector<std::vector<unsigned char>> out;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list) != 0)
        return out;
    for (addrinfo* a = list; a != nullptr; a = a->ai_next) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(a->ai_addr);
        out.emplace_back(bytes, bytes + a->ai_addrlen);
    }
    ::freeaddrinfo(list);
    return out;
}

bool isNumericHost(const std::string& host)
{
    // Sized for an IPv6 address, which also leaves room for an IPv4 one.
    unsigned char buffer[sizeof(in6_addr)];
    return ::inet_pton(AF_INET, host.c_str(), buffer) == 1 || ::inet_pton(AF_INET6, host.c_str(), buffer) == 1;
}

}  // namespace

// Result of a name lookup, shared with the worker so the transport may go away first.
struct SocketTransport::Lookup {
    // Guards the two fields below, which the worker writes and checkConnectDone() reads.
    std::mutex mutex;
    bool done = false;
    std::vector<std::vector<unsigned char>> addresses;
};

SocketTransport::~SocketTransport()
{
    closeFd();
}

bool SocketTransport::connect(const std::string& host, std::uint16_t port)
{
    // After Failed the owner has to call close() first, since that brings the state back to
    // Closed.
    if (m_state != State::Closed)
        return false;
    m_state = State::Connecting;
    m_closedByPeer = false;
    m_pending.clear();
    m_received.clear();
    m_addresses.clear();
    m_nextAddress = 0;
    // A numeric address needs no name query, so it is resolved in place. The state may already be
    // Connected or Failed when this returns true.
    if (isNumericHost(host)) {
        m_addresses = resolve(host, port);
        startNextAddress();
        return true;
    }
    m_lookup = std::make_shared<Lookup>();
    // The worker holds its own reference and copies of the arguments, never `this`. After close()
    // or destruction, a late result lands in a Lookup nobody reads.
    std::thread([lookup = m_lookup, host, port] {
        // Resolved before taking the lock, so checkConnectDone() does not wait on a slow lookup.
        auto addresses = resolve(host, port);
        std::lock_guard lock(lookup->mutex);
        lookup->addresses = std::move(addresses);
        lookup->done = true;
    }).detach();
    return true;
}

void SocketTransport::startNextAddress()
{
    while (m_nextAddress < m_addresses.size()) {
        // The index moves on before the attempt, so a later call continues with the next address
        // instead of repeating a failed one.
        const auto& address = m_addresses[m_nextAddress++];
        const auto* sa = reinterpret_cast<const sockaddr*>(address.data());
        m_fd = ::socket(sa->sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (m_fd < 0)
            continue;
        // Turns off Nagle's delay, so small writes are not held back to be merged.
        const int one = 1;
        ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        if (::connect(m_fd, sa, static_cast<socklen_t>(address.size())) == 0) {
            m_state = State::Connected;
            return;
        }
        if (errno == EINPROGRESS)
            return;   // checkConnectDone() picks it up
        closeFd();
    }
    m_state = State::Failed;
    cclog("socket: connect failed");
}

void SocketTransport::checkConnectDone()
{
    // Connecting without a socket means that the name lookup has not been picked up yet.
    if (m_fd < 0) {
        if (!m_lookup)
            return;
        {
            std::lock_guard lock(m_lookup->mutex);
            if (!m_lookup->done)
                return;
            m_addresses = std::move(m_lookup->addresses);
        }
        m_lookup.reset();
        if (m_addresses.empty())
            cclog("socket: host lookup failed");
        // With an empty list this goes straight to Failed.
        startNextAddress();
        return;
    }
    // A pending connect turns writable when it finishes, in success or failure; the zero timeout
    // keeps the tick from blocking.
    pollfd p{m_fd, POLLOUT, 0};
    if (::poll(&p, 1, 0) <= 0)
        return;
    // SO_ERROR tells the two outcomes apart; on failure the next address gets its turn.
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0) {
        m_state = State::Connected;
        return;
    }
    closeFd();
    startNextAddress();
}

void SocketTransport::poll()
{
    if (m_state == State::Connecting)
        checkConnectDone();
    if (m_state != State::Connected)
        return;
    // A failed write has already closed the socket, so reading is skipped.
    if (writePending())
        readAvailable();
}

SocketTransport::SendResult SocketTransport::send(std::string_view bytes)
{
    if (m_state != State::Connected)
        return SendResult::NotConnected;
    m_pending.append(bytes);
    // Queued also covers bytes already handed to the kernel; what it did not take stays in
    // m_pending for the next poll().
    return writePending() ? SendResult::Queued : SendResult::ConnectionClosed;
}

bool SocketTransport::writePending()
{
    while (!m_pending.empty()) {
        // MSG_NOSIGNAL makes a write to a closed peer return an error instead of raising SIGPIPE,
        // which would end the process by default.
        const ssize_t n = ::send(m_fd, m_pending.data(), m_pending.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            m_pending.erase(0, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // The kernel's buffer is full but the link is up, so the remaining bytes wait.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        dropConnection();
        return false;
    }
    return true;
}

void SocketTransport::readAvailable()
{
    char chunk[kReadChunk];
    // The limit is tested before each read, so the buffer can pass it by up to one chunk. Leaving
    // bytes in the kernel lets TCP slow the sender down.
    while (m_received.size() < kMaxReceived) {
        const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n > 0) {
            m_received.append(chunk, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        dropConnection();   // 0: orderly close; other errors: reset
        return;
    }
}

void SocketTransport::close()
{
    if (m_state == State::Connected && !m_pending.empty()) {
        // Allows at most 25 rounds of 10 ms. The state is tested again each round because
        // writePending() may drop the connection.
        int left = kCloseFlushMillis;
        while (left > 0 && m_state == State::Connected && !m_pending.empty()) {
            pollfd p{m_fd, POLLOUT, 0};
            if (::poll(&p, 1, 10) > 0)
                writePending();
            left -= 10;
        }
    }
    if (m_fd >= 0 && m_state == State::Connected) {
        // Unread input would make the close a reset that can discard what we just sent.
        char sink[4096];
        while (::recv(m_fd, sink, sizeof sink, MSG_DONTWAIT) > 0) {
        }
        ::shutdown(m_fd, SHUT_WR);
    }
    closeFd();
    m_lookup.reset();
    // m_received is left alone, so bytes that arrived before the close can still be taken; the
    // next connect() clears it.
    m_addresses.clear();
    m_pending.clear();
    m_state = State::Closed;
}

std::string SocketTransport::takeReceived()
{
    std::string out;
    out.swap(m_received);
    return out;
}

void SocketTransport::dropConnection()
{
    closeFd();
    m_pending.clear();
    // Set here and not in close(), which lets the owner tell a lost link from one it ended itself.
    m_closedByPeer = true;
    m_state = State::Closed;
    cclog("socket: connection closed");
}

void SocketTransport::closeFd()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        // Marks that no socket is held, so a second call does nothing and a reused descriptor is
        // not closed.
        m_fd = -1;
    }
}

}  // namespace platform
