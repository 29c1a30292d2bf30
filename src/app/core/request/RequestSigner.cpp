#include "app/core/request/RequestSigner.h"

#include "platform/crypto/Md5.h"

namespace {

// Characters first..last of the digest, counted from 1, both included.
std::string slice(const std::string& digest, std::size_t first, std::size_t last)
{
    if (digest.size() < last)
        return {};
    return digest.substr(first - 1, last - first + 1);
}

}  // namespace

RequestSigner::RequestSigner(std::string loginSalt, std::string requestSalt)
    : m_loginSalt(std::move(loginSalt)), m_requestSalt(std::move(requestSalt))
{
}

std::string RequestSigner::sc(std::string_view udid, std::string_view puid, std::int64_t time) const
{
    const std::string timeText = std::to_string(time);
    std::string input;
    input.append(udid).append(puid).append(timeText).append(m_loginSalt);
    return slice(platform::md5Hex(input), 12, 21) + "_" + timeText + "_2";
}

std::string RequestSigner::ak(std::string_view token, std::string_view path, std::int64_t time,
                              std::string_view pfid, std::string_view serverId) const
{
    const std::string timeText = std::to_string(time);
    std::string input;
    input.append(token).append(m_requestSalt).append(path).append(timeText).append(pfid).append(serverId);
    return slice(platform::md5Hex(input), 8, 15) + "_" + timeText;
}
