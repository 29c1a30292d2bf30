#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string_view>

namespace platform {

// Outside JSON (replies, push frames, the store, the settings file) is parsed
// only within bounds: no record nests anywhere near this deep, and deeper text
// would overflow the stack when the parsed value is copied or destroyed.
inline constexpr std::size_t kMaxJsonDepth = 128;

// True when the text holds no NUL byte (the parser's lexer would take it for
// the end of the input and ignore what follows) and its arrays and objects nest
// at most kMaxJsonDepth deep. A linear scan with no recursion, so it is safe
// on any input; brackets inside strings do not count.
[[nodiscard]] bool withinJsonBounds(std::string_view text);

// The parsed value, or nothing for text that is not JSON or not within bounds.
[[nodiscard]] std::optional<nlohmann::json> parseBoundedJson(std::string_view text);

}  // namespace platform
