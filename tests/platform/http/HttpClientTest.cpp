/*
 * Drives HttpClient against a real HTTP server on the loopback interface. Requests leave through
 * post, but replies reach their callbacks only while the test calls poll, so a wait is a loop that
 * polls until its condition holds. The server's handlers run on other threads, so what they share
 * with the test is guarded by m_mutex; the reply variables are written by callbacks on the test's
 * own thread and need no lock. The /hold reply waits for release(), which gives the tests control
 * over the order in which requests finish.
 */
#include "platform/http/HttpClient.h"
#include "platform/support/Eventually.h"
#include "platform/support/LoopbackServer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <optional>

namespace platform {
namespace {

using test::eventually;

// A status of -1 can't be mistaken for 0, which the client reports when no complete reply came.
struct Reply {
    int status = -1;
    std::string body;
};

std::string gzipped(const std::string& text)
{
    z_stream stream{};
    // Window bits of 15 + 16 ask zlib for a gzip wrapper instead of its own zlib format, to match
    // the Content-Encoding that /gzip announces.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size, so one deflate call with Z_FINISH can write the
    // whole stream; the spare bytes are cut off later using total_out.
    std::string out(deflateBound(&stream, text.size()) + 32, '\0');
    // zlib declares next_in without const by default, though deflate only reads the input, hence
    // the cast.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// A loopback server with canned replies, one held until the test lets it go.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& s = m_server.server();
        // Runs only when a client asks for permission before sending its body, so the flag can
        // show that it never did.
        s.set_expect_100_continue_handler([this](const httplib::Request&, httplib::Response&) {
            std::lock_guard lock(m_mutex);
            m_sawExpect = true;
            return 100;
        });
        s.Post("/ok", [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard lock(m_mutex);
                m_lastRequest = req;
            }
            res.set_content("hello", "text/plain");
        });
        s.Post("/fail-body", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content(R"({"ok":0})", "application/json");
        });
        s.Post("/fail-empty", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        s.Post("/slow", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                // offset counts the bytes sent so far: 0 on the first call, 6 after "first ", so
                // the second call takes the other branch and ends the reply.
                if (offset == 0) {
                    sink.write("first ", 6);
                } else {
                    std::this_thread::sleep_for(std::chrono::milliseconds(300));   // the server dawdles
                    sink.write("second", 6);
                    sink.done();
                }
                return true;
            });
        });
        // Headers, then a byte every 0.1 s, for as long as the client listens.
        s.Post("/trickle", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= 100) {   // only so that a client without a deadline ends at all
                    sink.done();
                    return true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                // write fails once the client has gone, and returning that false ends the reply
                // early.
                return sink.write("x", 1);
            });
        });
        s.Post("/gzip", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Content-Encoding", "gzip");
            res.set_content(gzipped(std::string(2000, 'z') + "end"), "application/octet-stream");
        });
        s.Post("/hold", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(m_mutex);
            ++m_heldArrived;
            // Waiting gives up m_mutex, so release() and the other handlers can take it meanwhile.
            // The predicate also covers a release that came before the request, so the handler
            // can't sleep through it.
            m_released.wait(lock, [this] { return m_release; });
            res.set_content("held", "text/plain");
            ++m_heldAnswered;
        });
        m_server.start();
    }

    // Without this, a test that stops early would leave the /hold handler waiting, and its thread
    // could not end when the server stops. TearDown runs before the members are destroyed.
    void TearDown() override { release(); }

    void release()
    {
        std::lock_guard lock(m_mutex);
        m_release = true;
        m_released.notify_all();
    }

    bool heldArrived()
    {
        std::lock_guard lock(m_mutex);
        return m_heldArrived > 0;
    }

    bool heldAnswered()
    {
        std::lock_guard lock(m_mutex);
        return m_heldAnswered > 0;
    }

    bool pollUntil(const std::function<bool()>& done)
    {
        return eventually(done, [this] { m_client.poll(); });
    }

    RequestHandle send(const std::string& url, std::optional<Reply>& into)
    {
        // The callback keeps a reference to into, so the optional must live until the request has
        // finished or been cancelled.
        return m_client.post(url, "a=1", {}, [&into](int status, const std::string& body) { into = Reply{status, body}; });
    }

    HttpClient m_client;
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_release = false;
    bool m_sawExpect = false;
    int m_heldArrived = 0;
    int m_heldAnswered = 0;
    httplib::Request m_lastRequest;
    // Declared last, so it stops (and its handler threads end) before the state they touch goes.
    test::LoopbackServer m_server;
};

TEST_F(HttpClientTest, DeliversStatusAndBody)
{
    struct Case {
        const char* path;
        int status;
        std::string body;
    };
    const std::vector<Case> cases{
        {"/ok", 200, "hello"},
        {"/fail-body", 500, R"({"ok":0})"},
        {"/fail-empty", 500, ""},
        {"/slow", 200, "first second"},
        {"/gzip", 200, std::string(2000, 'z') + "end"},
    };
    for (const auto& c : cases) {
        std::optional<Reply> reply;
        send(m_server.url(c.path), reply);
        ASSERT_TRUE(pollUntil([&] { return reply.has_value(); })) << c.path;
        EXPECT_EQ(reply->status, c.status) << c.path;
        EXPECT_EQ(reply->body, c.body) << c.path;
        EXPECT_EQ(m_client.inFlightCount(), 0u) << c.path;
    }
}

TEST_F(HttpClientTest, SendsTheFormBodyWithItsHeaders)
{
    std::optional<Reply> reply;
    m_client.post(m_server.url("/ok"), "bid=5&token=", {{"X-Probe", "yes"}, {"X-Bad", "a\r\nInjected: 1"}},
                  [&](int status, const std::string& body) { reply = Reply{status, body}; });
    ASSERT_TRUE(pollUntil([&] { return reply.has_value(); }));
    std::lock_guard lock(m_mutex);
    EXPECT_EQ(m_lastRequest.body, "bid=5&token=");
    EXPECT_EQ(m_lastRequest.get_header_value("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(m_lastRequest.get_header_value("Accept-Encoding"), "gzip,deflate");
    EXPECT_EQ(m_lastRequest.get_header_value("X-Probe"), "yes");
    EXPECT_FALSE(m_lastRequest.has_header("Injected"));
    // The line break in the value would start a header of its own, so the client must drop X-Bad
    // entirely; checking Injected alone would not show that.
    EXPECT_FALSE(m_lastRequest.has_header("X-Bad"));
}

TEST_F(HttpClientTest, NeverWaitsForAContinue)
{
    // A body this large makes curl send "Expect: 100-continue" unless told not to.
    std::optional<Reply> reply;
    m_client.post(m_server.url("/ok"), std::string(2u << 20, 'p'), {},
                  [&](int status, const std::string& body) { reply = Reply{status, body}; });
    ASSERT_TRUE(pollUntil([&] { return reply.has_value(); }));
    std::lock_guard lock(m_mutex);
    EXPECT_FALSE(m_sawExpect);
}

TEST_F(HttpClientTest, RefusedConnectionGivesStatusZero)
{
    // A bound socket that never listens refuses every connection.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // sin_port is still 0, so bind picks a free port and getsockname reads it back. The socket
    // stays open until the reply is in, so no other program can take the port.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);

    std::optional<Reply> reply;
    send("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/ok", reply);
    const bool answered = pollUntil([&] { return reply.has_value(); });
    ::close(fd);
    ASSERT_TRUE(answered);
    EXPECT_EQ(reply->status, 0);
    EXPECT_EQ(reply->body, "");
}

TEST_F(HttpClientTest, AReplyThatTricklesPastTheDeadlineGivesStatusZero)
{
    // The trickle would run for about 10 s (100 bytes, 0.1 s apart) without a long pause, so only
    // a limit on the whole transfer can end it after 500 ms. The bytes received by then are not
    // handed over: the body is empty.
    HttpClient client(500);
    std::optional<Reply> reply;
    const auto started = std::chrono::steady_clock::now();
    client.post(m_server.url("/trickle"), "a=1", {}, [&](int status, const std::string& body) { reply = Reply{status, body}; });
    ASSERT_TRUE(eventually([&] { return reply.has_value(); }, [&] { client.poll(); }));
    EXPECT_EQ(reply->status, 0);
    EXPECT_EQ(reply->body, "");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << "long before the trickle ends";
    EXPECT_EQ(HttpClient::kDeadlineMs, 60000);
}

TEST_F(HttpClientTest, RepliesArriveInCompletionOrder)
{
    std::vector<std::string> order;
    // /hold is sent first but can't answer before release(), so "hello" has to overtake it.
    m_client.post(m_server.url("/hold"), "", {}, [&](int, const std::string& body) { order.push_back(body); });
    m_client.post(m_server.url("/ok"), "", {}, [&](int, const std::string& body) { order.push_back(body); });
    EXPECT_EQ(m_client.inFlightCount(), 2u);

    ASSERT_TRUE(pollUntil([&] { return order.size() == 1; }));
    EXPECT_EQ(m_client.inFlightCount(), 1u);
    release();
    ASSERT_TRUE(pollUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"hello", "held"}));
    EXPECT_EQ(m_client.inFlightCount(), 0u);
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack)
{
    std::optional<Reply> held;
    std::optional<Reply> other;
    RequestHandle handle = send(m_server.url("/hold"), held);
    // Cancel only once the handler has the request; otherwise it might never have left, and the
    // test would prove less.
    ASSERT_TRUE(pollUntil([&] { return heldArrived(); }));
    EXPECT_TRUE(handle.pending());
    handle.cancel();
    EXPECT_FALSE(handle.pending());
    EXPECT_EQ(m_client.inFlightCount(), 0u);

    release();
    send(m_server.url("/ok"), other);
    ASSERT_TRUE(pollUntil([&] { return other.has_value() && heldAnswered(); }));
    // heldAnswered turns true just before the handler returns, so the reply may still be on its
    // way; the extra polls give a wrong callback time to show up.
    for (int i = 0; i < 20; ++i)
        m_client.poll();
    EXPECT_FALSE(held.has_value());
}

TEST_F(HttpClientTest, NoCallbackAfterShutdown)
{
    std::optional<Reply> before;
    std::optional<Reply> after;
    RequestHandle handle = send(m_server.url("/ok"), before);
    m_client.shutdown();
    EXPECT_FALSE(handle.pending());
    // A post after shutdown still returns a handle, but one that isn't pending, and its callback
    // is dropped.
    RequestHandle late = send(m_server.url("/ok"), after);
    EXPECT_FALSE(late.pending());
    EXPECT_EQ(m_client.inFlightCount(), 0u);
    for (int i = 0; i < 20; ++i)
        m_client.poll();
    EXPECT_FALSE(before.has_value());
    EXPECT_FALSE(after.has_value());
}

TEST_F(HttpClientTest, ACallbackCanCancelAnotherRequest)
{
    // Each callback cancels the other request, so exactly one runs, even when
    // both replies land in the same poll.
    RequestHandle first;
    RequestHandle second;
    int calls = 0;
    // Capturing second before it is assigned works because callbacks wait for poll, which is
    // called only after both posts.
    first = m_client.post(m_server.url("/ok"), "", {}, [&](int, const std::string&) {
        ++calls;
        second.cancel();
    });
    second = m_client.post(m_server.url("/ok"), "", {}, [&](int, const std::string&) {
        ++calls;
        first.cancel();
    });
    ASSERT_TRUE(pollUntil([&] { return calls > 0; }));
    EXPECT_EQ(m_client.inFlightCount(), 0u);
    for (int i = 0; i < 20; ++i)
        m_client.poll();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace platform
