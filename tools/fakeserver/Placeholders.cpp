#include "Placeholders.h"

#include <array>
#include <utility>

namespace fakeserver {

Placeholders::Placeholders(std::string host, int httpPort, int socketPort)
    : m_host(std::move(host)), m_httpPort(httpPort), m_socketPort(socketPort)
{
}

std::string Placeholders::fill(std::string_view text) const
{
    const std::array<std::pair<std::string_view, std::string>, 3> names{{
        {"{{http}}", m_host + ":" + std::to_string(m_httpPort)},
        {"{{socketHost}}", m_host},
        {"{{socketPort}}", std::to_string(m_socketPort)},
    }};
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        bool replaced = false;
        for (const auto& [name, value] : names) {
            if (text.compare(i, name.size(), name) == 0) {
                out += value;
                i += name.size();
                replaced = true;
                break;
            }
        }
        if (!replaced)
            out.push_back(text[i++]);
    }
    return out;
}

std::pair<std::string, std::string> Placeholders::fileRoot(const std::string& caseDir, const std::string& name) const
{
    constexpr std::string_view kStandins = "{{standins}}/";
    if (name.starts_with(kStandins))
        return {standinsDir(), name.substr(kStandins.size())};
    return {caseDir, name};
}

std::string Placeholders::standinsDir()
{
#ifdef FAKESERVER_STANDINS_DIR
    return FAKESERVER_STANDINS_DIR;
#else
    return {};
#endif
}

Json Placeholders::fill(const Json& value) const
{
    Json out = value;
    fillInPlace(out);
    return out;
}

// Walks the copy once and rewrites only the strings that name a placeholder, so a large
// case document is neither rebuilt key by key nor searched for each key again.
void Placeholders::fillInPlace(Json& value) const
{
    if (value.is_string()) {
        auto& text = value.get_ref<std::string&>();
        if (text.find("{{") == std::string::npos)
            return;
        if (text == "{{socketPort}}")
            value = m_socketPort;
        else
            text = fill(std::string_view(text));
        return;
    }
    if (value.is_object() || value.is_array())
        for (auto& item : value)
            fillInPlace(item);
}

} // namespace fakeserver
