#pragma once
#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

// Unpacks gzip or zlib streams (through zlib), with a ceiling on the unpacked
// size so that a hostile file cannot exhaust memory.
class GzipData {
public:
    static constexpr size_t kDefaultLimit = 32u << 20;

    [[nodiscard]] static bool isCompressed(const std::vector<unsigned char>& bytes);   // gzip or zlib header
    [[nodiscard]] static std::optional<std::vector<unsigned char>> inflate(const std::vector<unsigned char>& bytes,
                                                                           size_t limit = kDefaultLimit);
};

} // namespace engine
