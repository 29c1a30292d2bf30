#pragma once

#include "FormBody.h"
#include "Json.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace fakeserver {

// What the server has handed out so far, learnt from the replies it served: the login token, the
// player's uid, the server list's pfids and the server the player logged in to. Thread-safe.
class Session {
public:
    // Called for every reply served without a check failure.
    void learn(std::string_view path, const FormBody& request, const Json& reply);

    [[nodiscard]] std::optional<std::string> token() const;
    [[nodiscard]] std::optional<std::string> uid() const;
    [[nodiscard]] std::optional<std::string> serverId() const;
    [[nodiscard]] bool knowsServers() const;
    [[nodiscard]] std::optional<std::string> pfidOf(std::string_view serverId) const;

private:
    mutable std::mutex m_mutex;
    std::optional<std::string> m_token;
    std::optional<std::string> m_uid;
    std::optional<std::string> m_serverId;
    std::map<std::string, std::string, std::less<>> m_serverPfids;
};

} // namespace fakeserver
