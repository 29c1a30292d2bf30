#include "platform/config/Settings.h"

#include "platform/json/BoundedJson.h"
#include "platform/log/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace platform {

namespace {

using Json = nlohmann::json;

void reportWrongType(const std::string& source, const std::string& key)
{
    cclog("settings: %s: \"%s\" has the wrong type, keeping its default", source.c_str(), key.c_str());
}

bool readText(const Json& value, const std::string& source, const std::string& key, std::string& out)
{
    if (!value.is_string()) {
        reportWrongType(source, key);
        return false;
    }
    out = value.get<std::string>();
    return true;
}

}  // namespace

bool Settings::load(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        cclog("settings: cannot read %s", path.c_str());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return loadText(text.str(), path);
}

bool Settings::loadText(const std::string& text, const std::string& source)
{
    const auto parsed = parseBoundedJson(text);
    if (!parsed || !parsed->is_object()) {
        cclog("settings: %s is not a JSON object, ignored", source.c_str());
        return false;
    }
    struct TextKey {
        const char* name;
        std::string Settings::*member;
    };
    static constexpr TextKey kTextKeys[] = {
        {"gateway", &Settings::m_gateway},         {"socketHost", &Settings::m_socketHost},
        {"httpScheme", &Settings::m_httpScheme},   {"loginSalt", &Settings::m_loginSalt},
        {"requestSalt", &Settings::m_requestSalt}, {"RSValue", &Settings::m_rsValue},
        {"buildVersion", &Settings::m_buildVersion}, {"logViewerWord", &Settings::m_logViewerWord},
    };
    for (const auto& item : parsed->items()) {
        const std::string& key = item.key();
        const Json& value = item.value();
        const auto textKey = std::find_if(std::begin(kTextKeys), std::end(kTextKeys),
                                          [&key](const TextKey& k) { return key == k.name; });
        if (textKey != std::end(kTextKeys)) {
            readText(value, source, key, this->*textKey->member);
        } else if (key == "socketPort") {
            if (value.is_number_integer() && value.get<std::int64_t>() > 0 && value.get<std::int64_t>() <= 65535)
                m_socketPort = static_cast<std::uint16_t>(value.get<std::int64_t>());
            else
                reportWrongType(source, key);
        } else if (key == "serverApi") {
            if (!value.is_object()) {
                reportWrongType(source, key);
                continue;
            }
            for (const auto& [name, path] : value.items()) {
                std::string entry;
                if (readText(path, source, "serverApi." + name, entry))
                    m_serverApi[name] = entry;
            }
        } else if (m_reportedUnknown.insert(key).second) {
            cclog("settings: %s: unknown key \"%s\" ignored", source.c_str(), key.c_str());
        }
    }
    return true;
}

}  // namespace platform
