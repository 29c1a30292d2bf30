// The settings file: any text leaves every key either read or at its default.
#include "platform/config/Settings.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    platform::Settings settings;
    settings.loadText(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    return 0;
}
