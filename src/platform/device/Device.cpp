#include "platform/device/Device.h"

#include "platform/store/KvStore.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace platform {

namespace {

constexpr double kDesignWidth = 750.0;

struct LanguageCode {
    std::string_view iso;   // ISO 639-1 language of the locale
    std::string_view code;  // the code the game uses
};

constexpr std::array kLanguageCodes{
    LanguageCode{"zh", "cn"}, LanguageCode{"fr", "fr"}, LanguageCode{"it", "it"}, LanguageCode{"de", "gr"},
    LanguageCode{"es", "sp"}, LanguageCode{"ru", "ru"}, LanguageCode{"ko", "kr"}, LanguageCode{"ja", "jp"},
    LanguageCode{"hu", "hu"}, LanguageCode{"pt", "pt"}, LanguageCode{"ar", "ar"},
};

std::string makeInstallId()
{
    std::random_device source;
    std::string id;
    char part[9];
    for (int i = 0; i < 4; ++i) {
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(source()));
        id += part;
    }
    return id;
}

}  // namespace

Device::Device(std::string writablePath, KvStore& store)
    : m_writablePath(std::move(writablePath)), m_store(store),
      m_language(languageFromLocale(localeFromEnvironment()))
{
}

std::string Device::getOpenUDID()
{
    std::string id = m_store.getString(kDeviceIdKey);
    if (id.empty()) {
        id = makeInstallId();
        m_store.setString(kDeviceIdKey, id);
        m_store.flush();
    }
    return id;
}

std::string Device::screenSize(double windowWidth, double windowHeight)
{
    const double height = windowWidth > 0 ? kDesignWidth * windowHeight / windowWidth : 0.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.14gx%.14g", kDesignWidth, height);
    return text;
}

std::string Device::languageFromLocale(std::string_view locale)
{
    const std::size_t end = locale.find_first_of("_-.@");
    std::string iso(locale.substr(0, end));
    std::transform(iso.begin(), iso.end(), iso.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto row = std::find_if(kLanguageCodes.begin(), kLanguageCodes.end(),
                                  [&iso](const LanguageCode& r) { return r.iso == iso; });
    return std::string(row != kLanguageCodes.end() ? row->code : "en");
}

std::string Device::localeFromEnvironment()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return {};
}

}  // namespace platform
