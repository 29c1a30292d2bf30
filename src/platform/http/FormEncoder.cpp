#include "platform/http/FormEncoder.h"

namespace platform {

namespace {

bool isUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string FormEncoder::escape(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string FormEncoder::encode(const std::vector<Field>& fields)
{
    std::string body;
    for (const auto& [key, value] : fields) {
        if (!value)
            continue;
        if (!body.empty())
            body += '&';
        body += escape(key);
        body += '=';
        body += escape(*value);
    }
    return body;
}

}  // namespace platform
