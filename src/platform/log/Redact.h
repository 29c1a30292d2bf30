#pragma once

#include "platform/http/FormEncoder.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Hides secrets before text reaches a log: the values of `token`, `_ak`,
// `sc`, `puid` and of receipts (any key naming a receipt, and its
// `responseData`) become "***". Key names match without regard to case and
// after their escapes are decoded (JSON's "\u0065", a form's "%65"), as the
// server would read them.
class Redact {
public:
    using Field = FormEncoder::Field;

    static constexpr std::string_view kMask = "***";

    [[nodiscard]] static bool isSecretKey(std::string_view key);
    // "a=1&token=x" -> "a=1&token=***"
    [[nodiscard]] static std::string form(std::string_view body);
    // A parameter list as its form body, secrets masked.
    [[nodiscard]] static std::string params(const std::vector<Field>& fields);
    // Masks the values of secret keys in JSON text, even when it is cut short
    // or malformed; nested objects and arrays under a secret key go whole.
    [[nodiscard]] static std::string json(std::string_view text);
};

}  // namespace platform
