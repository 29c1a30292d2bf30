#include "platform/http/WebAddress.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool WebAddress::isAllowed(std::string_view address)
{
    static constexpr std::array<std::string_view, 2> kSchemes{"http://", "https://"};
    const auto scheme = std::find_if(kSchemes.begin(), kSchemes.end(),
                                     [&](std::string_view s) { return startsWithNoCase(address, s); });
    if (scheme == kSchemes.end() || address.size() == scheme->size())
        return false;
    return std::none_of(address.begin(), address.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c <= 0x20 || c == 0x7F;
    });
}

}  // namespace platform
