#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 as labels and edit boxes need it. A byte that does not start a valid
// sequence (stray continuation, overlong form, surrogate, beyond U+10FFFF, cut
// short) counts as one code point and decodes to U+FFFD, one per bad byte.
class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    [[nodiscard]] static std::u32string decode(std::string_view text);
    [[nodiscard]] static std::string encode(std::u32string_view codePoints);
    static void append(std::string& out, char32_t codePoint);     // invalid ones as U+FFFD
    [[nodiscard]] static size_t length(std::string_view text);     // in code points, as decode counts
    // The longest prefix of at most `maxCodePoints` code points; bytes are kept as they are.
    [[nodiscard]] static std::string truncate(std::string_view text, size_t maxCodePoints);

private:
    // Bytes taken by the sequence at `pos` (1 for a bad byte); the code point into `out`.
    static size_t next(std::string_view text, size_t pos, char32_t& out);
};

} // namespace engine
