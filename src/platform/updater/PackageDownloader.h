#pragma once

#include "platform/updater/UpdateError.h"

#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// Fetches one http or https address (redirects too, but only to http or
// https) into an open file. Blocks: the updater runs it on its worker thread.
class PackageDownloader {
public:
    using Progress = std::function<void(int percent)>;   // 0..100, rising, only on a change

    static constexpr long kConnectTimeoutSeconds = 3;
    // A transfer slower than this for that long is a network error, so a server
    // that trickles a byte now and then cannot hold the download open.
    static constexpr long kLowSpeedBytesPerSecond = 1024;
    static constexpr long kLowSpeedSeconds = 30;

    PackageDownloader(std::uint64_t maxBytes, const std::atomic<bool>& cancelled, Progress progress,
                      long lowSpeedSeconds = kLowSpeedSeconds);

    // Nothing on success; the file then holds the whole body.
    [[nodiscard]] std::optional<UpdateError> download(const std::string& url, std::FILE* file);

private:
    static size_t write(char* data, size_t size, size_t count, void* self);
    static int progress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t);
    void report(int percent);

    std::uint64_t m_maxBytes;
    const std::atomic<bool>& m_cancelled;
    Progress m_progress;
    long m_lowSpeedSeconds;
    std::FILE* m_file = nullptr;
    CURL* m_easy = nullptr;
    std::uint64_t m_written = 0;
    bool m_writeFailed = false;
    int m_lastPercent = -1;
};

}  // namespace platform
