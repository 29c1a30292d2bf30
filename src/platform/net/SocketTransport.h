#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Non-blocking TCP link to the push service. Name lookup runs on a worker
// thread; everything else happens in poll(), which the owner calls once a
// tick on the engine thread. Outgoing bytes are kept until fully written.
class SocketTransport {
public:
    enum class State { Closed, Connecting, Connected, Failed };
    enum class SendResult { Queued, NotConnected, ConnectionClosed };

    SocketTransport() = default;
    ~SocketTransport();
    SocketTransport(const SocketTransport&) = delete;
    SocketTransport& operator=(const SocketTransport&) = delete;

    // Starts a connection from the closed state; false in any other state.
    bool connect(const std::string& host, std::uint16_t port);
    // Advances the connect, writes pending bytes and reads what has arrived.
    void poll();
    // Queues bytes on an open link; refused while the link is not up.
    SendResult send(std::string_view bytes);
    // Writes what is still pending (briefly bounded), then closes.
    void close();

    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] bool isConnecting() const { return m_state == State::Connecting; }
    [[nodiscard]] bool isConnected() const { return m_state == State::Connected; }
    // The last connection ended because the peer closed or reset it.
    [[nodiscard]] bool closedByPeer() const { return m_closedByPeer; }
    [[nodiscard]] std::size_t pendingBytes() const { return m_pending.size(); }
    // Moves out the bytes received so far.
    [[nodiscard]] std::string takeReceived();

private:
    struct Lookup;

    void startNextAddress();
    void checkConnectDone();
    bool writePending();
    void readAvailable();
    void dropConnection();
    void closeFd();

    State m_state = State::Closed;
    int m_fd = -1;
    std::shared_ptr<Lookup> m_lookup;
    std::vector<std::vector<unsigned char>> m_addresses;   // resolved sockaddr bytes, tried in order
    std::size_t m_nextAddress = 0;
    std::string m_pending;
    std::string m_received;
    bool m_closedByPeer = false;
};

}  // namespace platform
