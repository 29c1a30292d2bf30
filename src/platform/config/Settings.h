#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace platform {

// The client's build settings: read from res/config/client.json, then from
// the file given with --config, each file overriding the keys it names. A
// key missing from a file keeps its value; an unknown key or a value of the
// wrong type is logged (by key name only) and ignored. The salts have no
// built-in value and are never logged.
class Settings {
public:
    // Applies the keys of one file; false when it cannot be read or parsed.
    bool load(const std::string& path);
    // Applies keys from JSON text; `source` names it in log lines.
    bool loadText(const std::string& text, const std::string& source);

    [[nodiscard]] const std::string& gateway() const { return m_gateway; }
    [[nodiscard]] const std::string& socketHost() const { return m_socketHost; }
    [[nodiscard]] std::uint16_t socketPort() const { return m_socketPort; }
    [[nodiscard]] const std::string& httpScheme() const { return m_httpScheme; }
    [[nodiscard]] const std::string& loginSalt() const { return m_loginSalt; }
    [[nodiscard]] const std::string& requestSalt() const { return m_requestSalt; }
    [[nodiscard]] const std::string& rsValue() const { return m_rsValue; }
    [[nodiscard]] const std::string& buildVersion() const { return m_buildVersion; }
    // The word that opens the error-log viewer of development builds; empty: none.
    // Read by the settings screen alone, never sent to a server.
    [[nodiscard]] const std::string& logViewerWord() const { return m_logViewerWord; }
    // Path name -> path; merged over the table that the code knows.
    [[nodiscard]] const std::map<std::string, std::string>& serverApi() const { return m_serverApi; }

private:
    std::string m_gateway = "http://127.0.0.1:8080";
    std::string m_socketHost = "127.0.0.1";
    std::uint16_t m_socketPort = 8989;
    std::string m_httpScheme = "http";
    std::string m_loginSalt;
    std::string m_requestSalt;
    std::string m_rsValue;
    std::string m_buildVersion;
    std::string m_logViewerWord;
    std::map<std::string, std::string> m_serverApi;
    std::set<std::string> m_reportedUnknown;
};

}  // namespace platform
