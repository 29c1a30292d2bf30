#pragma once
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// Standard base64 (RFC 4648) decoding as property lists carry it: whitespace
// anywhere is skipped, padding is optional.
class Base64 {
public:
    // nullopt for characters outside the alphabet or a dangling single symbol.
    [[nodiscard]] static std::optional<std::vector<unsigned char>> decode(std::string_view text);
};

} // namespace engine
