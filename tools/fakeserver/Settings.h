#pragma once

#include "Json.h"

#include <optional>
#include <string>

namespace fakeserver {

// The development settings that the server shares with the client: the two salts, `RSValue`, the
// channel's pfid and the build version. Read from the client's own settings file, never built in.
struct Settings {
    std::string loginSalt;
    std::string requestSalt;
    std::string rsValue;
    std::string channelPfid = "vkdev";          // the desktop build has no channel; its pfid is "vkdev"
    std::optional<std::string> buildVersion;     // checked as `_verb` when the file names one

    // Throws std::runtime_error naming the file and the missing key.
    [[nodiscard]] static Settings load(const std::string& path);
    [[nodiscard]] static Settings fromJson(const Json& doc);
};

} // namespace fakeserver
