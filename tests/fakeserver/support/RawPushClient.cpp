/*
 * Speaks the push protocol over a plain blocking socket. A frame is a big-endian length, a
 * big-endian type and a body, and the length includes those 8 header bytes. connect() opens m_fd,
 * which the other calls use and the destructor closes. Reads poll against a deadline, so a silent
 * server ends the call instead of blocking it.
 */
#include "RawPushClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace {

uint32_t wordAt(const std::string& bytes, size_t at)
{
    // As plain char, a byte of 0x80 or more could be negative and spoil the higher bits.
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | uint32_t{b[3]};
}

std::string word(uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

} // namespace

RawPushClient::~RawPushClient()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool RawPushClient::connect(int port)
{
    // Connecting again drops the old connection. After a failed attempt the new descriptor stays
    // here until the next connect() or the destructor.
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return ::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
}

int RawPushClient::localPort() const
{
    sockaddr_in addr{};
    socklen_t size = sizeof addr;
    ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &size);
    return ntohs(addr.sin_port);
}

void RawPushClient::send(const std::string& bytes)
{
    size_t sent = 0;
    while (sent < bytes.size()) {
        // The kernel may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write
        // to a closed connection into an error instead of a SIGPIPE that would end the test
        // process.
        const ssize_t n = ::send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += static_cast<size_t>(n);
    }
}

void RawPushClient::sendFrame(uint32_t type, const std::string& body)
{
    // An 8-byte body such as {"ok":1} gives length 16.
    send(word(static_cast<uint32_t>(8 + body.size())) + word(type) + body);
}

std::string RawPushClient::read(size_t count, int boundMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
    std::string out;
    while (out.size() < count) {
        // Worked out anew each round, so a peer that sends byte by byte can't stretch the bound.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd fd{m_fd, POLLIN, 0};
        if (::poll(&fd, 1, static_cast<int>(left.count())) <= 0)
            break;
        char buffer[4096];
        // Never asks for more than is missing; bytes of a following frame stay in the kernel for
        // the next read.
        const ssize_t n = ::recv(m_fd, buffer, std::min(sizeof buffer, count - out.size()), 0);
        if (n <= 0)
            break;
        out.append(buffer, static_cast<size_t>(n));
    }
    return out;
}

std::optional<RawPushClient::Frame> RawPushClient::readFrame(int boundMs)
{
    // Header and body each get the full bound, so a call can take up to twice boundMs.
    const std::string header = read(8, boundMs);
    if (header.size() < 8)
        return std::nullopt;
    Frame frame{wordAt(header, 0), wordAt(header, 4), ""};
    // Without this test a length below 8 would wrap around: 4 - 8 is a huge number in unsigned
    // arithmetic. If the body is cut short, it is returned as far as it came, with `length` as
    // announced.
    if (frame.length > 8)
        frame.body = read(frame.length - 8, boundMs);
    return frame;
}

bool RawPushClient::closedByPeer(int boundMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd fd{m_fd, POLLIN, 0};
        if (::poll(&fd, 1, static_cast<int>(left.count())) <= 0)
            return false;
        char buffer[4096];
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        // Zero is an orderly close and a negative result an error such as a reset; both count as
        // closed.
        if (n <= 0)
            return true;
    }
}
