#include "platform/http/HttpClient.h"

#include "platform/http/CurlGlobal.h"
#include "platform/log/Log.h"

#include <curl/curl.h>

#include <algorithm>

namespace platform {

struct HttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;       // curl reads the request body from here while it runs
    std::string reply;
    std::shared_ptr<bool> cancelled = std::make_shared<bool>(false);
    Callback callback;
};

namespace {

CURLM* multiOf(void* handle)
{
    return static_cast<CURLM*>(handle);
}

size_t appendReply(char* data, size_t size, size_t count, void* user)
{
    auto& reply = *static_cast<std::string*>(user);
    const size_t bytes = size * count;
    if (reply.size() + bytes > HttpClient::kMaxReplyBytes)
        return 0;                                          // makes curl fail the transfer
    reply.append(data, bytes);
    return bytes;
}

bool isHeaderSafe(const std::string& text)
{
    return text.find_first_of("\r\n") == std::string::npos;
}

}  // namespace

HttpClient::HttpClient(long deadlineMs)
    : m_deadlineMs(deadlineMs)
{
    CurlGlobal::ensure();
    m_multi = curl_multi_init();
}

HttpClient::~HttpClient()
{
    shutdown();
}

RequestHandle HttpClient::post(const std::string& url, std::string body, const std::vector<Header>& headers,
                               Callback callback)
{
    if (m_shutdown || !m_multi)
        return {};

    auto transfer = std::make_unique<Transfer>();
    transfer->body = std::move(body);
    transfer->callback = std::move(callback);
    transfer->easy = curl_easy_init();
    if (!transfer->easy) {
        cclog("HttpClient: cannot create a transfer for %s", url.c_str());
        m_ready.push_back({transfer->cancelled, std::move(transfer->callback), 0, {}});
        return RequestHandle(m_ready.back().cancelled);
    }

    for (const auto& [name, value] : headers) {
        if (!isHeaderSafe(name) || !isHeaderSafe(value) || name.empty()) {
            cclog("HttpClient: dropped a malformed header");
            continue;
        }
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    }
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");

    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->body.size()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip,deflate");
    curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);   // never on a kept-alive connection, which curl would
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);    // silently re-send on if it died; none is kept either
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, m_deadlineMs);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendReply);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->reply);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());

    if (curl_multi_add_handle(multiOf(m_multi), easy) != CURLM_OK) {
        cclog("HttpClient: cannot start a transfer for %s", url.c_str());
        m_ready.push_back({transfer->cancelled, std::move(transfer->callback), 0, {}});
        release(*transfer);
        return RequestHandle(m_ready.back().cancelled);
    }
    RequestHandle handle(transfer->cancelled);
    m_transfers.push_back(std::move(transfer));
    return handle;
}

void HttpClient::poll()
{
    if (m_shutdown)
        return;
    dropCancelled();
    int running = 0;
    curl_multi_perform(multiOf(m_multi), &running);
    collectFinished();

    // Each reply leaves the queue before its callback runs, so a callback that
    // throws, cancels another request or shuts the client down leaves the rest
    // in a consistent state.
    while (!m_shutdown && !m_ready.empty()) {
        Reply reply = std::move(m_ready.front());
        m_ready.pop_front();
        if (*reply.cancelled || !reply.callback)
            continue;
        *reply.cancelled = true;                           // answered: the handle goes quiet
        reply.callback(reply.status, reply.body);
    }
}

void HttpClient::collectFinished()
{
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multiOf(m_multi), &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        Transfer* done = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&done));
        const CURLcode result = message->data.result;
        auto it = std::find_if(m_transfers.begin(), m_transfers.end(),
                               [done](const auto& transfer) { return transfer.get() == done; });
        if (it == m_transfers.end())
            continue;
        Transfer& transfer = **it;
        Reply reply{transfer.cancelled, std::move(transfer.callback), 0, {}};
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
            reply.status = static_cast<int>(status);
            reply.body = std::move(transfer.reply);
        }
        release(transfer);
        m_transfers.erase(it);
        if (!*reply.cancelled)
            m_ready.push_back(std::move(reply));
    }
}

void HttpClient::dropCancelled()
{
    std::erase_if(m_transfers, [this](const std::unique_ptr<Transfer>& transfer) {
        if (!*transfer->cancelled)
            return false;
        release(*transfer);
        return true;
    });
    std::erase_if(m_ready, [](const Reply& reply) { return *reply.cancelled; });
}

void HttpClient::release(Transfer& transfer)
{
    if (transfer.easy) {
        curl_multi_remove_handle(multiOf(m_multi), transfer.easy);
        curl_easy_cleanup(transfer.easy);
        transfer.easy = nullptr;
    }
    curl_slist_free_all(transfer.headers);
    transfer.headers = nullptr;
}

std::size_t HttpClient::inFlightCount() const
{
    const auto live = [](const auto& item) { return !*item.cancelled; };
    const auto running = std::count_if(m_transfers.begin(), m_transfers.end(),
                                       [&](const auto& transfer) { return live(*transfer); });
    return static_cast<std::size_t>(running + std::count_if(m_ready.begin(), m_ready.end(), live));
}

void HttpClient::shutdown()
{
    m_shutdown = true;
    for (auto& transfer : m_transfers) {
        *transfer->cancelled = true;
        release(*transfer);
    }
    m_transfers.clear();
    for (auto& reply : m_ready)
        *reply.cancelled = true;
    m_ready.clear();
    if (m_multi) {
        curl_multi_cleanup(multiOf(m_multi));
        m_multi = nullptr;
    }
}

}  // namespace platform
