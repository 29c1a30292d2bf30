#pragma once

#include "Json.h"

#include <string>
#include <string_view>
#include <utility>

namespace fakeserver {

// Fills the server's own addresses into case replies: {{http}} (host:port of the HTTP side),
// {{socketHost}} and {{socketPort}}. A JSON string that is exactly "{{socketPort}}" becomes a number.
// A served file named "{{standins}}/..." lies in the build's generated stand-in folder instead of
// the case folder (fileRoot).
class Placeholders {
public:
    Placeholders() = default;
    Placeholders(std::string host, int httpPort, int socketPort);

    [[nodiscard]] std::string fill(std::string_view text) const;
    [[nodiscard]] Json fill(const Json& value) const;

    // The folder a case file's "file" is relative to, and the name below it.
    [[nodiscard]] std::pair<std::string, std::string> fileRoot(const std::string& caseDir,
                                                               const std::string& name) const;
    [[nodiscard]] static std::string standinsDir();

private:
    void fillInPlace(Json& value) const;

    std::string m_host = "127.0.0.1";
    int m_httpPort = 0;
    int m_socketPort = 0;
};

} // namespace fakeserver
