#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace platform {
class Settings;
}

// The server paths by name. `base`, `init` and `init_check_ver` are full
// gateway addresses; every other entry is a path on the chosen game server.
// The settings file adds the paths the code does not know and may override
// the known ones.
class ServerApi {
public:
    ServerApi();   // the built-in paths, gateway entries empty until configure()

    // Gateway entries from the `gateway` setting; the settings' serverApi
    // entries over the built-in ones. An entry that is not a path ("/...") is
    // refused with a log line.
    void configure(const platform::Settings& settings);
    void configure(const std::string& gateway, const std::map<std::string, std::string>& entries);

    // The value of a name, or nothing.
    [[nodiscard]] std::optional<std::string> path(std::string_view name) const;
    [[nodiscard]] std::string operator[](std::string_view name) const { return path(name).value_or(""); }

    // What a request names: a literal path ("/login/randname") passes as it
    // is, a name gives its path. A name with no path is a configuration error,
    // logged once per name.
    [[nodiscard]] std::optional<std::string> resolve(std::string_view nameOrPath) const;

    [[nodiscard]] static bool isGatewayEntry(std::string_view name);
    [[nodiscard]] std::size_t size() const { return m_paths.size(); }

private:
    std::map<std::string, std::string, std::less<>> m_paths;
    mutable std::set<std::string, std::less<>> m_reportedMissing;
};
