/*
 * Decodes by shifting six bits per symbol into a small buffer and taking a byte out once eight or
 * more are waiting. One bad character discards the whole result.
 */
#include "engine/plist/Base64.h"

namespace engine {

namespace {

int symbolValue(char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

} // namespace

std::optional<std::vector<unsigned char>> Base64::decode(std::string_view text)
{
    std::vector<unsigned char> out;
    out.reserve(text.size() * 3 / 4);
    unsigned int buffer = 0;
    int bits = 0;
    int symbols = 0;
    bool padding = false;
    for (const char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t')
            continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        const int value = symbolValue(c);
        if (value < 0 || padding)
            return std::nullopt;                    // foreign byte, or data after the padding
        // The mask drops bits already output; at most 12 are still needed. For "TW", 19 and 22
        // give 1238, and 1238 >> 4 is 77, the first byte.
        buffer = ((buffer << 6) | static_cast<unsigned int>(value)) & 0xffffffu;
        bits += 6;
        ++symbols;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<unsigned char>((buffer >> bits) & 0xff));
        }
    }
    // One symbol beyond full groups of four carries six bits, too few for a byte.
    if (symbols % 4 == 1)
        return std::nullopt;
    return out;
}

} // namespace engine
