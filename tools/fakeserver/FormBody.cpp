/*
 * Splits a raw form body at '&' and at the first '=' of each segment, then decodes both sides.
 * Faults are collected in m_problems instead of stopping the parse, so a caller gets the pairs and
 * the complaints together. Lookups scan the pairs in order, which keeps duplicates.
 */
#include "FormBody.h"

#include <cctype>

namespace fakeserver {
namespace {

// Takes unsigned char because isalnum is undefined for negative values.
bool isUnreserved(unsigned char c)
{
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

FormBody FormBody::parse(std::string_view raw)
{
    FormBody form;
    size_t start = 0;
    size_t index = 0;
    // The <= gives a trailing '&' its own round: "a=1&" has size 4, start becomes 4, and the empty
    // segment is reported at position 1. An empty body skips the loop.
    while (start <= raw.size() && !raw.empty()) {
        size_t end = raw.find('&', start);
        if (end == std::string_view::npos)
            end = raw.size();
        const std::string_view segment = raw.substr(start, end - start);
        if (segment.empty()) {
            // A body built from an empty parameter table starts with "&"; anywhere else it is a fault.
            if (index != 0 || end == raw.size())
                form.m_problems.push_back("empty pair at position " + std::to_string(index));
        } else {
            // Only the first '=' splits: "a=b=c" gives the value "b=c", with the second '='
            // reported as unescaped.
            const size_t eq = segment.find('=');
            if (eq == std::string_view::npos) {
                form.m_problems.push_back("pair without '=': " + std::string(segment));
                form.m_pairs.emplace_back(form.decode(segment, "key"), "");
            } else {
                // The key is decoded first because its text labels faults found in the value.
                std::string key = form.decode(segment.substr(0, eq), "key");
                std::string value = form.decode(segment.substr(eq + 1), "value of " + key);
                form.m_pairs.emplace_back(std::move(key), std::move(value));
            }
        }
        ++index;
        start = end + 1;
    }
    return form;
}

std::string FormBody::decode(std::string_view part, std::string_view where)
{
    std::string out;
    out.reserve(part.size());
    bool reported = false;   // one unescaped-character fault per key or value is enough
    for (size_t i = 0; i < part.size(); ++i) {
        const char c = part[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%') {
            // The bounds tests give -1 for missing digits, so "%4" at the end counts as a bad
            // escape.
            const int high = i + 1 < part.size() ? hexValue(part[i + 1]) : -1;
            const int low = i + 2 < part.size() ? hexValue(part[i + 2]) : -1;
            if (high >= 0 && low >= 0) {
                // "%41" gives 4 * 16 + 1 = 65, the letter A.
                out.push_back(static_cast<char>(high * 16 + low));
                i += 2;
            } else {
                m_problems.push_back("bad percent escape in " + std::string(where));
                // Keeps the '%' and moves on by one character, so what follows is decoded on its
                // own.
                out.push_back(c);
            }
        } else {
            if (!isUnreserved(static_cast<unsigned char>(c)) && !reported) {
                reported = true;
                m_problems.push_back("unescaped character '" + std::string(1, c) + "' in " + std::string(where));
            }
            out.push_back(c);
        }
    }
    return out;
}

// Tells a key sent with an empty value from an absent one, which value() cannot.
bool FormBody::has(std::string_view key) const
{
    for (const auto& [k, v] : m_pairs)
        if (k == key)
            return true;
    return false;
}

std::string FormBody::value(std::string_view key) const
{
    for (const auto& [k, v] : m_pairs)
        if (k == key)
            return v;
    return "";
}

Json FormBody::toJson() const
{
    // An array of pairs keeps order and repeated keys, which an object would lose.
    Json list = Json::array();
    for (const auto& [k, v] : m_pairs)
        list.push_back(Json::array({k, v}));
    return list;
}

} // namespace fakeserver
