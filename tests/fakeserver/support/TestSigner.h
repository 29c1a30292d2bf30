#pragma once

#include <string>

// The two signatures written once more from their definition, so the server's checks are tested
// against an independent computation: a slice of the MD5 hex digest, characters counted from 1.
class TestSigner {
public:
    static std::string md5(const std::string& text);
    // md5(udid + puid + time + loginSalt), characters 12..21, then "_" time "_2".
    static std::string sc(const std::string& udid, const std::string& puid, const std::string& time,
                          const std::string& loginSalt);
    // md5(token + requestSalt + path + time + channelPfid + serverId), characters 8..15, then "_" time.
    static std::string ak(const std::string& token, const std::string& requestSalt, const std::string& path,
                          const std::string& time, const std::string& channelPfid, const std::string& serverId);
};
