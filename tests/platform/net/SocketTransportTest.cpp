/*
 * Exercises SocketTransport against a real TCP listener on the loopback interface. A test opens
 * the transport with connect() and drives it by calling poll() repeatedly until a state is
 * reached, while Listener plays the remote side with waits of limited length. Bytes leave through
 * send() and are collected with takeReceived(); FrameCutter turns them into frames where a test
 * needs that. The cases cover sending too early, host names, a close from either side and a
 * refused connection.
 */
#include "platform/net/FrameCodec.h"
#include "platform/net/FrameCutter.h"
#include "platform/net/SocketTransport.h"
#include "platform/support/Eventually.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <functional>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using platform::FrameCodec;
using platform::FrameCutter;
using platform::SocketTransport;
using State = SocketTransport::State;
using SendResult = SocketTransport::SendResult;

namespace {

// Limits each wait on the listener's sockets, so a failing test ends instead of hanging.
constexpr int kBoundMillis = 5000;

// A loopback listener on an ephemeral port, with the one accepted peer.
class Listener {
public:
    Listener()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // The port is still zero here, which asks the system for a free one; getsockname() can
        // tell which only after bind().
        if (::bind(m_fd, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(m_fd, 4) != 0)
            ADD_FAILURE() << "listener set-up failed";
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
    }
    ~Listener()
    {
        closePeer();
        stop();
    }
    void stop()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        // Forgetting the descriptor lets the destructor call stop() again without closing a number
        // that may have been reused.
        m_fd = -1;
    }
    void closePeer()
    {
        if (m_peer >= 0)
            ::close(m_peer);
        m_peer = -1;
    }
    [[nodiscard]] std::uint16_t port() const { return m_port; }

    bool accept()
    {
        // The system completes the handshake from the listen queue, so the transport can be
        // connected before this runs.
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, kBoundMillis) != 1)
            return false;
        m_peer = ::accept(m_fd, nullptr, nullptr);
        return m_peer >= 0;
    }
    // A failed ASSERT leaves only this function; the calling test goes on with the failure
    // recorded.
    void write(const std::string& bytes) { ASSERT_EQ(::send(m_peer, bytes.data(), bytes.size(), 0), ssize_t(bytes.size())); }

    // Reads until `count` bytes or the end of the stream; the bool tells whether the stream ended.
    std::pair<std::string, bool> read(size_t count)
    {
        std::string out;
        char buffer[4096];
        while (out.size() < count) {
            pollfd p{m_peer, POLLIN, 0};
            // Running out of time gives false, so a stream that is merely silent is not mistaken
            // for one that ended.
            if (::poll(&p, 1, kBoundMillis) != 1)
                return {out, false};
            // Never asks for more than is missing, so later bytes stay in the socket for the next
            // read().
            const ssize_t n = ::recv(m_peer, buffer, std::min(sizeof buffer, count - out.size()), 0);
            // Zero is the peer's orderly end; an error counts as the end too.
            if (n <= 0)
                return {out, true};
            out.append(buffer, size_t(n));
        }
        return {out, false};
    }

private:
    int m_fd = -1;
    int m_peer = -1;
    std::uint16_t m_port = 0;
};

// Polls the transport until the condition holds, within a bound.
bool pollUntil(SocketTransport& transport, const std::function<bool()>& condition)
{
    return platform::test::eventually(condition, [&transport] { transport.poll(); });
}

// Opens the transport to the listener and accepts it there.
bool connectAndAccept(SocketTransport& transport, Listener& listener)
{
    // The order matters: accept() does not poll the transport, so the connection must be up before
    // it waits.
    return transport.connect("127.0.0.1", listener.port()) &&
           pollUntil(transport, [&] { return transport.isConnected(); }) && listener.accept();
}

const std::string kLogin = FrameCodec::encode(1, R"({"Uid":"7"})");

}  // namespace

TEST(SocketTransport, RefusesToSendUntilConnectedThenExchangesFrames)
{
    Listener listener;
    SocketTransport transport;
    EXPECT_EQ(transport.send(kLogin), SendResult::NotConnected);   // never opened
    ASSERT_TRUE(transport.connect("127.0.0.1", listener.port()));
    // The connection may already have left this stage, in which case the check is skipped.
    if (transport.isConnecting()) {
        EXPECT_EQ(transport.send(kLogin), SendResult::NotConnected);
    }
    ASSERT_TRUE(pollUntil(transport, [&] { return transport.isConnected(); }));
    ASSERT_TRUE(listener.accept());

    EXPECT_EQ(transport.send(kLogin), SendResult::Queued);
    EXPECT_EQ(listener.read(kLogin.size()).first, kLogin);   // only what was sent once connected

    const std::string push = FrameCodec::encode(105, R"({"ok":1,"msg":"hi"})");
    // Five bytes cut the header itself: the whole length, but one byte of the type.
    listener.write(push.substr(0, 5));
    listener.write(push.substr(5));
    FrameCutter cutter;
    // The two writes may arrive in different rounds, so each check feeds what has come in. The
    // frame is whole at 27 bytes, 8 of header and 19 of body.
    ASSERT_TRUE(pollUntil(transport, [&] {
        cutter.feed(transport.takeReceived());
        return cutter.buffered() >= push.size();
    }));
    const auto frame = cutter.next();
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->type, 105u);
    EXPECT_EQ(frame->body, R"({"ok":1,"msg":"hi"})");
}

TEST(SocketTransport, ResolvesAHostNameOnTheWorker)
{
    Listener listener;
    SocketTransport transport;
    ASSERT_TRUE(transport.connect("localhost", listener.port()));
    // Waits for the end of connecting rather than for success, so a failure shows at once as the
    // wrong state. The listener has an IPv4 address only, so the connection has to end up there
    // even if the name also gives an IPv6 one.
    EXPECT_TRUE(pollUntil(transport, [&] { return !transport.isConnecting(); }));
    EXPECT_EQ(transport.state(), State::Connected);
}

TEST(SocketTransport, DetectsAPeerCloseAndKeepsWhatArrivedBefore)
{
    Listener listener;
    SocketTransport transport;
    ASSERT_TRUE(connectAndAccept(transport, listener));
    listener.write(kLogin);
    // Data and end of stream may both be waiting at the next poll(), and noticing the end must not
    // discard the data.
    listener.closePeer();

    ASSERT_TRUE(pollUntil(transport, [&] { return transport.state() == State::Closed; }));
    EXPECT_TRUE(transport.closedByPeer());
    EXPECT_EQ(transport.takeReceived(), kLogin);
    EXPECT_EQ(transport.send(kLogin), SendResult::NotConnected);
}

TEST(SocketTransport, ARefusedConnectStaysFailedUntilClosed)
{
    Listener listener;
    const auto port = listener.port();
    listener.stop();   // nothing listens there any more

    SocketTransport transport;
    ASSERT_TRUE(transport.connect("127.0.0.1", port));
    ASSERT_TRUE(pollUntil(transport, [&] { return transport.state() == State::Failed; }));
    // Further polls must neither retry nor change the state.
    for (int i = 0; i < 5; ++i)
        transport.poll();
    EXPECT_EQ(transport.state(), State::Failed);
    EXPECT_FALSE(transport.isConnecting());
    EXPECT_EQ(transport.send(kLogin), SendResult::NotConnected);
    EXPECT_FALSE(transport.connect("127.0.0.1", port));   // must be closed first

    transport.close();
    EXPECT_EQ(transport.state(), State::Closed);
    // True means just that a new attempt was accepted; nothing listens on that port now either.
    EXPECT_TRUE(transport.connect("127.0.0.1", port));
}

TEST(SocketTransport, CloseDeliversTheLastFrameThenEndsTheStream)
{
    Listener listener;
    SocketTransport transport;
    ASSERT_TRUE(connectAndAccept(transport, listener));

    const std::string logout = FrameCodec::encode(3, "{}");
    EXPECT_EQ(transport.send(logout), SendResult::Queued);
    // No poll() comes between send() and close(), so delivery must not depend on one.
    transport.close();
    EXPECT_EQ(transport.state(), State::Closed);
    EXPECT_FALSE(transport.closedByPeer());
    // Asking for one byte more than the frame, 11 instead of 10, makes read() carry on until it
    // sees the end of the stream.
    const auto [bytes, ended] = listener.read(logout.size() + 1);
    EXPECT_EQ(bytes, logout);
    EXPECT_TRUE(ended);
}
