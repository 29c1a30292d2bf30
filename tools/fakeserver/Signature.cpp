/*
 * Builds both request signatures from an MD5 digest and reads the time back out of one. sc and ak
 * put the same time text into the digest and after the first underscore, so timeOf can recover
 * what is needed to compute the signature again.
 */
#include "Signature.h"

#include "Md5.h"

#include <cctype>

namespace fakeserver {
namespace {

// Characters first to last of the digest, both included, counted from 1.
std::string slice(const std::string& digest, size_t first, size_t last)
{
    // For 12 to 21 this is substr(11, 10), ten characters. first must be at least 1.
    return digest.substr(first - 1, last - first + 1);
}

std::string joined(std::initializer_list<std::string_view> parts)
{
    // No separator goes between the parts, so both sides must join them in the same order.
    std::string text;
    for (std::string_view part : parts)
        text.append(part);
    return text;
}

} // namespace

std::string Signature::sc(std::string_view udid, std::string_view puid, std::string_view time,
                          std::string_view loginSalt)
{
    const std::string digest = Md5::hex(joined({udid, puid, time, loginSalt}));
    return slice(digest, 12, 21) + "_" + std::string(time) + "_2";
}

std::string Signature::ak(std::string_view token, std::string_view requestSalt, std::string_view path,
                          std::string_view time, std::string_view pfid, std::string_view serverId)
{
    const std::string digest = Md5::hex(joined({token, requestSalt, path, time, pfid, serverId}));
    return slice(digest, 8, 15) + "_" + std::string(time);
}

std::string Signature::timeOf(std::string_view signature)
{
    const size_t start = signature.find('_');
    if (start == std::string_view::npos)
        return "";
    // "ab_123_2" gives "123", and "ab_x" gives "" because no digit follows the underscore.
    size_t end = start + 1;
    while (end < signature.size() && std::isdigit(static_cast<unsigned char>(signature[end])))
        ++end;
    return std::string(signature.substr(start + 1, end - start - 1));
}

} // namespace fakeserver
