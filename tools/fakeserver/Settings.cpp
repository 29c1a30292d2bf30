/*
 * Reads the settings file into a Settings value and stops at the first required text that is
 * absent. load opens and parses the file, then fromJson checks and copies the keys. A failure in
 * either step leaves load as one runtime_error that starts with the path.
 */
#include "Settings.h"

#include <fstream>
#include <stdexcept>

namespace fakeserver {
namespace {

std::string requiredText(const Json& doc, const char* key)
{
    const auto it = doc.find(key);
    if (it == doc.end() || !it->is_string())
        throw std::runtime_error(std::string("settings lack the text \"") + key + "\"");
    return it->get<std::string>();
}

} // namespace

Settings Settings::fromJson(const Json& doc)
{
    if (!doc.is_object())
        throw std::runtime_error("settings are not a JSON object");
    Settings settings;
    settings.loginSalt = requiredText(doc, "loginSalt");
    settings.requestSalt = requiredText(doc, "requestSalt");
    settings.rsValue = requiredText(doc, "RSValue");
    // An optional key that is absent or not a string is passed over, so channelPfid keeps "vkdev"
    // and buildVersion stays empty.
    if (const auto it = doc.find("channelPfid"); it != doc.end() && it->is_string())
        settings.channelPfid = it->get<std::string>();
    if (const auto it = doc.find("buildVersion"); it != doc.end() && it->is_string())
        settings.buildVersion = it->get<std::string>();
    return settings;
}

Settings Settings::load(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read the settings file " + path);
    try {
        return fromJson(Json::parse(in));
    } catch (const std::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

} // namespace fakeserver
