#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Builds an application/x-www-form-urlencoded body, "key=value&...", in the
// order given. Keys and values are percent-encoded: letters, digits and
// "-._~" stay, every other byte (UTF-8 included) becomes %XX, and a space is
// written %20, which every form decoder reads back as a space. A parameter
// without a value is left out; an empty value is written "key=".
class FormEncoder {
public:
    using Field = std::pair<std::string, std::optional<std::string>>;

    [[nodiscard]] static std::string encode(const std::vector<Field>& fields);
    [[nodiscard]] static std::string escape(std::string_view text);
};

}  // namespace platform
