#pragma once

#include <string>
#include <string_view>

// The login signature `sc` for a channel user id, over this device's id.
[[nodiscard]] std::string getScWithPuid(std::string_view puid);

// The signature `_ak` of one game request, for its path (without the host)
// and the token it carries, over the channel's pfid and the chosen server's id.
[[nodiscard]] std::string getAKWithPuid(std::string_view path, std::string_view token);
