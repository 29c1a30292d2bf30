#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace platform {

class KvStore;

// Facts about the device as the desktop build reports them: no phone
// platform or model, the language from the locale, and an id of its own
// that is made once per install and kept in the store.
class Device {
public:
    static constexpr int kPlatformCode = 1;   // our numeric code for the Linux desktop build
    static constexpr const char* kDeviceIdKey = "device_install_id";

    Device(std::string writablePath, KvStore& store);

    [[nodiscard]] std::string platform() const { return "unknown"; }
    [[nodiscard]] std::string model() const { return "unknown"; }
    [[nodiscard]] const std::string& language() const { return m_language; }
    [[nodiscard]] int iss() const { return 10; }
    [[nodiscard]] const std::string& writablePath() const { return m_writablePath; }

    // The install's id, 32 hex characters; made and stored on first use.
    [[nodiscard]] std::string getOpenUDID();
    [[nodiscard]] nlohmann::json getDeviceInfo() const { return {{"DEVICE", kPlatformCode}}; }
    [[nodiscard]] std::string deviceName() const { return std::to_string(kPlatformCode); }
    [[nodiscard]] std::string deviceVersion() const { return {}; }

    // The window in design units, "750x<height>", a fractional height kept.
    [[nodiscard]] static std::string screenSize(double windowWidth, double windowHeight);
    // Two-letter language code of a locale name such as "zh_CN.UTF-8".
    [[nodiscard]] static std::string languageFromLocale(std::string_view locale);
    // The locale of LC_ALL, LC_MESSAGES or LANG, the first one set.
    [[nodiscard]] static std::string localeFromEnvironment();

private:
    std::string m_writablePath;
    KvStore& m_store;
    std::string m_language;
};

}  // namespace platform
