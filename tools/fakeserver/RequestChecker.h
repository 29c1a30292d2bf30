#pragma once

#include "CheckRules.h"
#include "FormBody.h"
#include "Json.h"
#include "Session.h"
#include "Settings.h"

#include <string>
#include <string_view>
#include <vector>

namespace fakeserver {

// Checks requests and socket frames the way the game server would. Each method returns the faults
// found, as short texts; an empty list means the request passes.
class RequestChecker {
public:
    RequestChecker(Settings settings, CheckRules rules);

    // A game-API request: form encoding, the seven common parameters last and in order, `_verr`
    // (and `_verb` when the settings name a build version), the login token, the server's pfid,
    // `_ak` on every request and `sc` on the login paths.
    [[nodiscard]] std::vector<std::string> checkGame(std::string_view path, const FormBody& form,
                                                     const Session& session) const;
    // The gateway's version check: form encoding, and `sc` equal to `RSValue`.
    [[nodiscard]] std::vector<std::string> checkVersionCheck(const FormBody& form) const;
    [[nodiscard]] std::vector<std::string> checkForm(const FormBody& form) const;
    // The socket login body: `UserData`, `Uid`, `Token`, `ServerID`, `Verison`, `time`, `sid`.
    [[nodiscard]] std::vector<std::string> checkSocketLogin(std::string_view body, const Session& session) const;
    // Any other client frame: a JSON object carrying `time` and `sid`.
    [[nodiscard]] std::vector<std::string> checkClientFrame(std::string_view body, const Session& session) const;

    [[nodiscard]] const CheckRules& rules() const { return m_rules; }

private:
    void checkTimeAndSid(const Json& body, const Session& session, std::vector<std::string>& faults) const;

    Settings m_settings;
    CheckRules m_rules;
};

} // namespace fakeserver
