#pragma once

#include "platform/http/RequestHandle.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Form POSTs over one libcurl multi handle, driven by poll() once per frame.
// Replies are handed to their callbacks inside poll(), on the calling thread,
// in the order the transfers end. A transport error or a timeout answers with
// status 0 and an empty body. Each request goes out once, on a fresh
// connection: curl never re-sends it on its own (a kept-alive connection that
// died would otherwise make it post the same signed request twice). Each has an
// overall deadline, so a server that trickles its reply cannot hold it open.
// The body keeps curl's default form Content-Type (form-reading servers need
// it) and sends "Expect:" empty.
class HttpClient {
public:
    using Header = std::pair<std::string, std::string>;
    using Callback = std::function<void(int status, const std::string& body)>;

    static constexpr long kConnectTimeoutSeconds = 10;
    static constexpr long kLowSpeedSeconds = 30;          // abort after this long below 1 byte/s
    static constexpr std::size_t kMaxReplyBytes = 64u << 20;  // a longer reply is a transport error
    static constexpr long kDeadlineMs = 60000;            // the whole request, connect to last byte

    explicit HttpClient(long deadlineMs = kDeadlineMs);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a POST of `body` to the full address `url`. Headers with a line
    // break in their name or value are dropped.
    RequestHandle post(const std::string& url, std::string body, const std::vector<Header>& headers,
                       Callback callback);

    // Moves the transfers on and calls back for those that have ended.
    void poll();

    // Requests that will still call back: running, or ended and not yet delivered.
    [[nodiscard]] std::size_t inFlightCount() const;

    // Drops every request; no callback runs after this, and later posts are ignored.
    void shutdown();

private:
    struct Transfer;
    struct Reply {
        std::shared_ptr<bool> cancelled;
        Callback callback;
        int status = 0;
        std::string body;
    };

    void collectFinished();
    void dropCancelled();
    void release(Transfer& transfer);

    long m_deadlineMs;
    void* m_multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> m_transfers;
    std::deque<Reply> m_ready;
    bool m_shutdown = false;
};

}  // namespace platform
