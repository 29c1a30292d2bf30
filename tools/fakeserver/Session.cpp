/*
 * Collects session facts from the replies the server gives and hands them back on request. learn
 * is the one writer and the getters return copies, with one mutex around both sides, so a caller's
 * copy stays as it was when a later reply is learnt. A stored value remains until a later reply
 * brings a new one.
 */
#include "Session.h"

#include "JsonText.h"

namespace fakeserver {

void Session::learn(std::string_view path, const FormBody& request, const Json& reply)
{
    if (!reply.is_object())
        return;
    std::lock_guard lock(m_mutex);
    if (path == "/init") {
        // Without a server_list array the known servers stay as they were, while an empty array
        // clears them. A repeated id keeps its last pfid.
        if (const auto list = reply.find("server_list"); list != reply.end() && list->is_array()) {
            m_serverPfids.clear();
            for (const auto& server : *list)
                if (server.is_object() && server.contains("id"))
                    m_serverPfids[JsonText::of(server["id"])] = JsonText::of(server.value("pfid", Json()));
        }
        return;
    }
    if (const auto token = reply.find("token"); token != reply.end() && token->is_string())
        m_token = token->get<std::string>();
    if (const auto user = reply.find("userdata"); user != reply.end() && user->is_object() && user->contains("uid"))
        m_uid = JsonText::of((*user)["uid"]);
    if (path == "/login" && JsonText::of(reply.value("ok", Json())) == "1" && request.has("_sid"))
        m_serverId = request.value("_sid");
}

std::optional<std::string> Session::token() const
{
    std::lock_guard lock(m_mutex);
    return m_token;
}

std::optional<std::string> Session::uid() const
{
    std::lock_guard lock(m_mutex);
    return m_uid;
}

std::optional<std::string> Session::serverId() const
{
    std::lock_guard lock(m_mutex);
    return m_serverId;
}

bool Session::knowsServers() const
{
    std::lock_guard lock(m_mutex);
    return !m_serverPfids.empty();
}

std::optional<std::string> Session::pfidOf(std::string_view serverId) const
{
    std::lock_guard lock(m_mutex);
    // The map's std::less<> lets find take the string_view without building a std::string.
    const auto it = m_serverPfids.find(serverId);
    if (it == m_serverPfids.end())
        return std::nullopt;
    return it->second;
}

} // namespace fakeserver
