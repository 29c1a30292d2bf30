#include "platform/log/Redact.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {

namespace {

std::string lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// End of the JSON string that opens at `open` (a quote), past its closing quote.
std::size_t skipString(std::string_view text, std::size_t open)
{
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
        return i;
    }
    std::size_t i = start;
    while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']' &&
           !std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    return i;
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
        if (equals != std::string_view::npos && isSecretKey(pair.substr(0, equals))) {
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
        const std::size_t colon = skipSpace(text, end);
        const bool isKey = colon < text.size() && text[colon] == ':';
        if (!isKey || end - i < 2 || !isSecretKey(text.substr(i + 1, end - i - 2))) {
            i = end;
            continue;
        }
        const std::size_t valueStart = skipSpace(text, colon + 1);
        out.append(text.substr(end, valueStart - end));
        out.push_back('"');
        out.append(kMask);
        out.push_back('"');
        i = skipValue(text, valueStart);
    }
    return out;
}

}  // namespace platform

