#include "platform/updater/PackageDownloader.h"

#include "platform/http/CurlGlobal.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace platform {

PackageDownloader::PackageDownloader(std::uint64_t maxBytes, const std::atomic<bool>& cancelled,
                                     Progress progress, long lowSpeedSeconds)
    : m_maxBytes(maxBytes), m_cancelled(cancelled), m_progress(std::move(progress)), m_lowSpeedSeconds(lowSpeedSeconds)
{
}

std::optional<UpdateError> PackageDownloader::download(const std::string& url, std::FILE* file)
{
    CurlGlobal::ensure();
    CURL* easy = curl_easy_init();
    if (!easy)
        return UpdateError::Network;
    m_file = file;
    m_easy = easy;

    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedBytesPerSecond);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, m_lowSpeedSeconds);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &PackageDownloader::write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &PackageDownloader::progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);

    const CURLcode result = curl_easy_perform(easy);
    curl_easy_cleanup(easy);
    m_easy = nullptr;

    if (m_writeFailed)
        return UpdateError::CreateFile;
    if (result != CURLE_OK) {
        if (!m_cancelled)
            cclog("ResourceUpdater: download of %s failed: %s", url.c_str(), curl_easy_strerror(result));
        return UpdateError::Network;
    }
    if (std::fflush(file) != 0)
        return UpdateError::CreateFile;
    report(100);
    return std::nullopt;
}

size_t PackageDownloader::write(char* data, size_t size, size_t count, void* self)
{
    auto& me = *static_cast<PackageDownloader*>(self);
    const size_t bytes = size * count;
    if (me.m_written + bytes > me.m_maxBytes) {
        cclog("ResourceUpdater: package larger than %llu bytes", static_cast<unsigned long long>(me.m_maxBytes));
        return 0;
    }
    if (std::fwrite(data, 1, bytes, me.m_file) != bytes) {
        me.m_writeFailed = true;
        return 0;
    }
    me.m_written += bytes;
    return bytes;
}

int PackageDownloader::progress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t)
{
    auto& me = *static_cast<PackageDownloader*>(self);
    if (me.m_cancelled)
        return 1;                                          // aborts the transfer
    long status = 0;
    curl_easy_getinfo(me.m_easy, CURLINFO_RESPONSE_CODE, &status);
    if (total > 0 && status >= 200 && status < 300)        // a redirect's own body is no progress
        me.report(static_cast<int>(std::clamp<curl_off_t>(now * 100 / total, 0, 100)));
    return 0;
}

void PackageDownloader::report(int percent)
{
    if (percent <= m_lastPercent)
        return;
    m_lastPercent = percent;
    if (m_progress)
        m_progress(percent);
}

}  // namespace platform
