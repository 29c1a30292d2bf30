/*
 * Checks that the server turns on TCP_NODELAY for its push and HTTP connections. Client and server
 * share this process, so the test can find the server's descriptor by the connection's two ports
 * and query it directly.
 */
#include "support/RawPushClient.h"
#include "support/ServerFixture.h"

#include "SocketLookup.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

using fakeserver::Json;
using fakeserver::SocketLookup;

namespace {

class FakeNoDelay : public ServerFixture {
protected:
    // The server's own end of the client's connection, looked up in this process.
    int serverNoDelay(int serverPort, const RawPushClient& client) const
    {
        // Seen from the server's end, its own port comes first and the client's ephemeral port is
        // the remote one.
        const int fd = SocketLookup::find("127.0.0.1", serverPort, "127.0.0.1", client.localPort());
        if (fd < 0)
            return -1;
        // Stays 0 if the query fails, which reads as "not set"; -1 means no socket was found.
        int value = 0;
        socklen_t size = sizeof value;
        ::getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &value, &size);
        return value;
    }
};

} // namespace

TEST_F(FakeNoDelay, EveryConnectionSetsTcpNoDelay)
{
    start(Json::parse(R"({"checks": {"enabled": false}, "routes": [{"path": "/a", "reply": {"body": {"ok": 1}}}]})"));

    RawPushClient push;
    ASSERT_TRUE(push.connect(m_server->socketPort()));
    // The kernel can complete a connect before the server accepts it, so wait until the server's
    // descriptor exists.
    ASSERT_TRUE(m_server->recorder().waitFor(
        [](const auto& entries) { return !entries.empty() && entries.back().value("event", "") == "connect"; },
        std::chrono::seconds(3)));
    EXPECT_EQ(serverNoDelay(m_server->socketPort(), push), 1);

    RawPushClient http;   // a kept-alive HTTP connection stays open after its answer
    ASSERT_TRUE(http.connect(m_server->httpPort()));
    http.send("POST /a HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\nConnection: keep-alive\r\n\r\n");
    // 12 bytes are exactly "HTTP/1.1 200".
    ASSERT_NE(http.read(12).find("200"), std::string::npos);
    EXPECT_EQ(serverNoDelay(m_server->httpPort(), http), 1);
}
