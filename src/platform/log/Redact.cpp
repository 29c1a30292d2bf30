/*
 * Copies form bodies and JSON text while replacing the values of secret keys with a mask. Both
 * paths find a key, decode its escapes and ask isSecretKey(); the decoded key serves the
 * comparison alone, and the output keeps the key as it was written. The form path splits the body
 * at '&' and '='. The JSON path is a tolerant scan rather than a parser: it walks the text once,
 * jumps over whole strings and values, and clamps each jump to the end of the text.
 */
#include "platform/log/Redact.h"

#include "platform/text/HexDigit.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {

namespace {

std::string lower(std::string_view text)
{
    std::string out(text);
    // Taken as unsigned char because tolower() is undefined for negative values, which bytes above
    // 0x7F can be.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// End of the JSON string that opens at `open` (a quote), past its closing quote.
std::size_t skipString(std::string_view text, std::size_t open)
{
    // A backslash takes the next character with it, so an escaped quote does not end the string:
    // "a\"b" opened at 0 ends at 6. A trailing backslash or a missing quote can push the index
    // past the text, hence the clamp on return.
    std::size_t i = open + 1;
    while (i < text.size() && text[i] != '"')
        i += text[i] == '\\' ? 2 : 1;
    return std::min(i + 1, text.size());
}

// End of the JSON value that starts at `start`.
std::size_t skipValue(std::string_view text, std::size_t start)
{
    if (start >= text.size())
        return start;
    if (text[start] == '"')
        return skipString(text, start);
    if (text[start] == '{' || text[start] == '[') {
        // Braces and brackets share one counter, without checking that the kinds pair up. Strings
        // are jumped over whole, so a '}' inside one does not count: {"a":"}"} ends at its last
        // brace.
        int depth = 0;
        std::size_t i = start;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '"') {
                i = skipString(text, i);
                continue;
            }
            if (c == '{' || c == '[')
                ++depth;
            else if ((c == '}' || c == ']') && --depth == 0)
                return i + 1;
            ++i;
        }
        // The text ended before the brackets closed, so the rest of it belongs to the value.
        return i;
    }
    // A number, true, false or null has no closing mark and runs up to a separator, a closing
    // bracket or white space.
    std::size_t i = start;
    while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']' &&
           !std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    return i;
}

// The four hex digits at `at`, or -1.
long hex4(std::string_view text, std::size_t at)
{
    if (at + 4 > text.size())
        return -1;
    // Each digit shifts the earlier ones up by one hex place: "0041" gives 4 * 16 + 1 = 65.
    long value = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        const int digit = hexDigit(text[at + k]);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

// Writes one code point as one to four bytes: the lead byte tells the length and each following
// byte carries six bits. For example, 0xE9 becomes 0xC3 0xA9.
void appendUtf8(std::string& out, unsigned long code)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// The text of a JSON string's body with its escapes decoded, as a parser
// would read the key; a broken escape is kept as it stands.
std::string decodeJsonString(std::string_view raw)
{
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\' || i + 1 >= raw.size()) {
            out.push_back(raw[i]);
            continue;
        }
        const char kind = raw[i + 1];
        // The two tables run in parallel: the position of the escape letter in kSimple picks its
        // character in kMeaning.
        static constexpr std::string_view kSimple = "\"\\/bfnrt";
        static constexpr std::string_view kMeaning = "\"\\/\b\f\n\r\t";
        if (const auto at = kSimple.find(kind); at != std::string_view::npos) {
            out.push_back(kMeaning[at]);
            ++i;
            continue;
        }
        long code = kind == 'u' ? hex4(raw, i + 2) : -1;
        if (code < 0) {
            // Only the backslash is copied here; the characters after it go through the loop as
            // ordinary text.
            out.push_back(raw[i]);
            continue;
        }
        std::size_t used = 6;
        if (code >= 0xD800 && code <= 0xDBFF && i + 7 < raw.size() && raw[i + 6] == '\\' && raw[i + 7] == 'u') {
            const long low = hex4(raw, i + 8);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Each half of the pair supplies ten bits: D83D and DE00 give 0x10000 + 0xF400 +
                // 0x200 = 0x1F600.
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                used = 12;
            }
        }
        appendUtf8(out, static_cast<unsigned long>(code));
        // One less than the escape's length, because the loop's own step adds the last one.
        i += used - 1;
    }
    return out;
}

// A form key with its percent escapes decoded, as the server reads it.
std::string decodeFormKey(std::string_view raw)
{
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // Both digits must be present and valid; otherwise the '%' is copied as it stands.
        // "%74oken" decodes to "token", since 7 * 16 + 4 is 't'.
        if (raw[i] == '%' && i + 2 < raw.size() && hexDigit(raw[i + 1]) >= 0 && hexDigit(raw[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hexDigit(raw[i + 1]) * 16 + hexDigit(raw[i + 2])));
            i += 2;
        } else {
            out.push_back(raw[i] == '+' ? ' ' : raw[i]);
        }
    }
    return out;
}

std::size_t skipSpace(std::string_view text, std::size_t i)
{
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    return i;
}

}  // namespace

bool Redact::isSecretKey(std::string_view key)
{
    // Entries must be lower case, because the key is lowered before the comparison. They match
    // whole names, so "sc" does not catch "score", while "receipt" below matches anywhere in the
    // key.
    static constexpr std::array kSecrets{std::string_view("token"), std::string_view("_ak"), std::string_view("sc"),
                                         std::string_view("puid"), std::string_view("responsedata")};
    const std::string name = lower(key);
    return std::find(kSecrets.begin(), kSecrets.end(), name) != kSecrets.end() ||
           name.find("receipt") != std::string::npos;
}

std::string Redact::form(std::string_view body)
{
    std::string out;
    out.reserve(body.size());
    std::size_t start = 0;
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string_view::npos)
            end = body.size();
        const std::string_view pair = body.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        // The first '=' ends the key, so "token=a=b" becomes "token=***". A pair without '=' has
        // no value to mask and is copied whole.
        if (equals != std::string_view::npos && isSecretKey(decodeFormKey(pair.substr(0, equals)))) {
            out.append(pair.substr(0, equals + 1));
            out.append(kMask);
        } else {
            out.append(pair);
        }
        if (end == body.size())
            break;
        out.push_back('&');
        start = end + 1;
    }
    return out;
}

std::string Redact::params(const std::vector<Field>& fields)
{
    return form(FormEncoder::encode(fields));
}

std::string Redact::json(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '"') {
            out.push_back(text[i++]);
            continue;
        }
        const std::size_t end = skipString(text, i);
        out.append(text.substr(i, end - i));
        // A string is a key only when a colon follows it, with or without white space between. A
        // string value that happens to read "token" is therefore copied and not taken for a key.
        const std::size_t colon = skipSpace(text, end);
        const bool isKey = colon < text.size() && text[colon] == ':';
        if (!isKey || end - i < 2 || !isSecretKey(decodeJsonString(text.substr(i + 1, end - i - 2)))) {
            // Resuming after the string keeps its contents from being scanned; the value of an
            // ordinary key is still scanned, so secrets nested in it are found.
            i = end;
            continue;
        }
        const std::size_t valueStart = skipSpace(text, colon + 1);
        // Copies the colon and the white space around it, so the layout survives. The mask is
        // written as a quoted string whatever the value's type: {"token": 12} becomes {"token":
        // "***"}.
        out.append(text.substr(end, valueStart - end));
        out.push_back('"');
        out.append(kMask);
        out.push_back('"');
        i = skipValue(text, valueStart);
    }
    return out;
}

}  // namespace platform

