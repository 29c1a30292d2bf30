/*
 * Keeps a list of the requests that still wait for a reply and refuses a second one with an equal
 * key. An accepted begin must be matched by an end with the same key, or that request stays
 * blocked.
 */
#include "app/core/request/InFlightRequests.h"

#include "platform/log/Log.h"

#include <algorithm>

bool InFlightRequests::begin(const std::string& key)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&key](const Entry& entry) { return entry.key == key; });
    if (found == m_entries.end()) {
        m_entries.push_back({key});
        return true;
    }
    // The mark lives in the entry, so impatient tapping logs one line per wait.
    if (!found->repeatLogged) {
        found->repeatLogged = true;
        // Cuts the key at its separator: "/bag/list\nid=7" is logged as "/bag/list", without the
        // parameters.
        const std::string path = key.substr(0, key.find('\n'));
        platform::cclog("request:%s is still waiting for its reply; the same request is not sent again",
                        path.c_str());
    }
    return false;
}

void InFlightRequests::end(const std::string& key)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&key](const Entry& entry) { return entry.key == key; });
    // An unknown or already ended key is ignored, so ending twice does no harm.
    if (found != m_entries.end())
        m_entries.erase(found);
}

bool InFlightRequests::contains(const std::string& key) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [&key](const Entry& entry) { return entry.key == key; });
}

std::string InFlightRequests::keyOf(const std::string& path, const std::string& params)
{
    return path + "\n" + params;
}
