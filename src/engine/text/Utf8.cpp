/*
 * Converts between UTF-8 bytes and code points, replacing malformed input instead of rejecting it.
 * Decoding, counting and truncating all step through next, so they agree on where a code point
 * ends. next consumes at least one byte, which is what ends their loops.
 */
#include "engine/text/Utf8.h"

namespace engine {

// pos must be below text.size(), as the lead byte is read unchecked. For E2 82 AC the lead leaves
// 2, and two shifts by six bits build 0x82 and then 0x20AC.
size_t Utf8::next(std::string_view text, size_t pos, char32_t& out)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        out = lead;
        return 1;
    }
    size_t length = 0;
    char32_t cp = 0;
    unsigned char low = 0x80, high = 0xBF;                // allowed range of the second byte
    // 0xC0 and 0xC1 could only start overlong forms, so they go to the last branch together with
    // stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0;                                   // overlong
        else if (lead == 0xED)
            high = 0x9F;                                  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;                                   // overlong
        else if (lead == 0xF4)
            high = 0x8F;                                  // beyond U+10FFFF
    } else {
        out = kReplacement;
        return 1;
    }
    // Only the lead is consumed, and the bytes after it are judged on their own: E2 82 at the end
    // of the text gives two replacements.
    if (pos + length > text.size()) {
        out = kReplacement;
        return 1;
    }
    for (size_t i = 1; i < length; ++i) {
        const unsigned char c = byte(pos + i);
        // Skipping one byte keeps a valid character that follows a bad lead: C3 41 decodes to
        // U+FFFD and then 'A'.
        if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF)) {
            out = kReplacement;
            return 1;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    out = cp;
    return length;
}

std::u32string Utf8::decode(std::string_view text)
{
    std::u32string out;
    // A code point takes at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    char32_t cp = 0;
    for (size_t pos = 0; pos < text.size();) {
        pos += next(text, pos, cp);
        out.push_back(cp);
    }
    return out;
}

void Utf8::append(std::string& out, char32_t cp)
{
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+00E9 becomes C3 A9: the upper bits give 3, the lower six 0x29.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Utf8::encode(std::u32string_view codePoints)
{
    std::string out;
    out.reserve(codePoints.size());
    for (const char32_t cp : codePoints)
        append(out, cp);
    return out;
}

size_t Utf8::length(std::string_view text)
{
    size_t count = 0;
    char32_t cp = 0;
    for (size_t pos = 0; pos < text.size(); ++count)
        pos += next(text, pos, cp);
    return count;
}

std::string Utf8::truncate(std::string_view text, size_t maxCodePoints)
{
    size_t pos = 0;
    char32_t cp = 0;
    for (size_t count = 0; count < maxCodePoints && pos < text.size(); ++count)
        pos += next(text, pos, cp);
    // pos rests on a boundary found by next, so a valid sequence is not split.
    return std::string(text.substr(0, pos));
}

} // namespace engine
