#pragma once

#include <string>
#include <string_view>

namespace fakeserver {

// The two request signatures as the game server recomputes them. Each is a slice of the MD5 hex
// digest (characters counted from 1) followed by the time text that went into the digest.
class Signature {
public:
    // Login signature: md5(udid + puid + time + loginSalt), characters 12 to 21, "_", time, "_2".
    [[nodiscard]] static std::string sc(std::string_view udid, std::string_view puid, std::string_view time,
                                        std::string_view loginSalt);
    // Request signature: md5(token + requestSalt + path + time + pfid + serverId), characters 8 to 15, "_", time.
    [[nodiscard]] static std::string ak(std::string_view token, std::string_view requestSalt, std::string_view path,
                                        std::string_view time, std::string_view pfid, std::string_view serverId);
    // The time text of a signature: the digits after the first "_"; "" when there are none.
    [[nodiscard]] static std::string timeOf(std::string_view signature);
};

} // namespace fakeserver
