#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The request signatures: a slice of an MD5 digest over identity fields, the
// time and a salt, followed by the time in clear so the server can recompute
// it. Digest characters are counted from 1.
class RequestSigner {
public:
    RequestSigner(std::string loginSalt, std::string requestSalt);

    // `sc` of the login and the role creation: characters 12 to 21 of
    // md5(udid + puid + time + login salt), "_", the time, "_2".
    [[nodiscard]] std::string sc(std::string_view udid, std::string_view puid, std::int64_t time) const;

    // `_ak` of every game request: characters 8 to 15 of
    // md5(token + request salt + path + time + pfid + server id), "_", the time.
    // `pfid` is the channel's platform id, not the chosen server's.
    [[nodiscard]] std::string ak(std::string_view token, std::string_view path, std::int64_t time,
                                 std::string_view pfid, std::string_view serverId) const;

private:
    std::string m_loginSalt;
    std::string m_requestSalt;
};
