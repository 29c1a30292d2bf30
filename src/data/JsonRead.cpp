/*
 * Reads loosely typed records, answering missing or mistyped input with a null value, an empty
 * optional or the caller's fallback. field and element find the value, the as functions convert
 * it, and the to and read functions add fallbacks on top. Returned references point into the given
 * record or to static values, so the record must outlive them.
 */
#include "data/JsonRead.h"

#include "platform/json/BoundedJson.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

const Json& nullValue()
{
    // Static, because field and element hand out references to it that have to stay valid after
    // they return.
    static const Json value;
    return value;
}

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

std::optional<double> parseNumber(std::string_view text)
{
    text = trimmed(text);
    // from_chars accepts a minus but no plus, so "+5" would otherwise be refused.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, which refuses "12px", and the finite check refuses "inf" and
    // "nan", which from_chars itself accepts.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::int64_t clampToInt64(double value)
{
    constexpr double limit = 9223372036854775807.0;   // 2^63, the first double past the range
    // Casting a double outside the target's range is undefined behaviour, so both ends are caught
    // before the cast. Inside the range the cast cuts towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (value >= limit)
        return std::numeric_limits<std::int64_t>::max();
    if (value <= -limit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

int clampToInt(std::int64_t value)
{
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

std::optional<Json> decodeJson(std::string_view text)
{
    return platform::parseBoundedJson(text);
}

bool isAbsent(const Json& value)
{
    // A discarded value is the JSON library's mark for a failed parse; it counts as missing, like
    // null.
    return value.is_null() || value.is_discarded();
}

bool isTruthy(const Json& value)
{
    if (isAbsent(value))
        return false;
    // Only false and absent values fail here: 0, an empty text and an empty list all count as
    // true.
    return !(value.is_boolean() && !value.get<bool>());
}

std::optional<double> asNumber(const Json& value)
{
    if (value.is_number())
        return value.get<double>();
    if (value.is_string())
        return parseNumber(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<std::int64_t> asInt64(const Json& value)
{
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_number_unsigned()) {
        const auto raw = value.get<std::uint64_t>();
        constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        return static_cast<std::int64_t>(raw > max ? max : raw);
    }
    if (value.is_string()) {
        // Whole numbers in text keep every digit; only fractions go through a double.
        const std::string_view text = trimmed(value.get_ref<const std::string&>());
        std::int64_t whole = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
        if (error == std::errc{} && end == text.data() + text.size() && !text.empty())
            return whole;
    }
    // Fractions and texts too long for 64 bits arrive here: "12.5" stops the whole-number parse at
    // the point and gives 12, and "99999999999999999999" is clamped to the largest value.
    if (const auto number = asNumber(value))
        return clampToInt64(*number);
    return std::nullopt;
}

std::string numberText(double value)
{
    // Whole values print without a fraction, so 5.0 gives "5" and matches an id sent as an
    // integer. The 9.2e18 bound lies just under 2^63 and keeps the cast in range.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9.2e18)
        return std::to_string(static_cast<std::int64_t>(value));
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // so 0.1 stays "0.1".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string();
}

std::optional<std::string> asText(const Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_integer())
        return std::to_string(value.get<std::int64_t>());
    if (value.is_number_unsigned())
        return std::to_string(value.get<std::uint64_t>());
    if (value.is_number_float())
        return numberText(value.get<double>());
    return std::nullopt;
}

const Json& field(const Json& record, std::string_view key)
{
    if (!record.is_object())
        return nullValue();
    const auto found = record.find(key);
    return found == record.end() ? nullValue() : *found;
}

const Json& element(const Json& list, std::size_t index)
{
    // The index is checked here because the list's own operator[] does not check it.
    if (!list.is_array() || index >= list.size())
        return nullValue();
    return list[index];
}

bool has(const Json& record, std::string_view key)
{
    return !isAbsent(field(record, key));
}

bool isSet(const Json& record, std::string_view key)
{
    return isTruthy(field(record, key));
}

int toInt(const Json& value, int fallback)
{
    const auto number = asInt64(value);
    // Values beyond int stop at its limits and do not wrap: 3000000000 gives 2147483647. The
    // fallback is only for values that are no number.
    return number ? clampToInt(*number) : fallback;
}

double toNumber(const Json& value, double fallback)
{
    return asNumber(value).value_or(fallback);
}

std::string toText(const Json& value, std::string_view fallback)
{
    // An empty string is still a text and is returned as it is, without the fallback.
    if (auto text = asText(value))
        return std::move(*text);
    return std::string(fallback);
}

int readInt(const Json& record, std::string_view key, int fallback)
{
    return toInt(field(record, key), fallback);
}

std::int64_t readInt64(const Json& record, std::string_view key, std::int64_t fallback)
{
    return asInt64(field(record, key)).value_or(fallback);
}

double readNumber(const Json& record, std::string_view key, double fallback)
{
    return toNumber(field(record, key), fallback);
}

double readDouble(const Json& record, std::string_view key, double fallback)
{
    return readNumber(record, key, fallback);
}

std::string readString(const Json& record, std::string_view key, std::string_view fallback)
{
    return toText(field(record, key), fallback);
}

bool readBool(const Json& record, std::string_view key, bool fallback)
{
    const Json& value = field(record, key);
    // The fallback covers only a missing or null entry. A present 0 or the text "false" reads as
    // true, by isTruthy's rule.
    return isAbsent(value) ? fallback : isTruthy(value);
}

const Json& readObject(const Json& record, std::string_view key)
{
    // Static for the same reason as the shared null value; callers can loop over the result
    // without checking it first.
    static const Json emptyObject = Json::object();
    const Json& value = field(record, key);
    return value.is_object() ? value : emptyObject;
}

const Json& readArray(const Json& record, std::string_view key)
{
    static const Json emptyArray = Json::array();
    const Json& value = field(record, key);
    return value.is_array() ? value : emptyArray;
}

namespace {

std::optional<std::string> idText(const Json& value)
{
    auto text = asText(value);
    // An empty text is no id, so two records that both lack one never count as the same.
    if (!text || text->empty())
        return std::nullopt;
    return text;
}

}  // namespace

bool sameIdAsText(const Json& a, const Json& b)
{
    const auto left = idText(a);
    const auto right = idText(b);
    // The types may differ, since both sides are compared as text: 7 equals "7", but "07" does
    // not.
    return left && right && *left == *right;
}

bool sameIdAsNumber(const Json& a, const Json& b)
{
    if (!idText(a) || !idText(b))
        return false;
    const auto left = asNumber(a);
    const auto right = asNumber(b);
    // Compared by value, "07" equals 7, while two equal texts that are no numbers, such as "abc",
    // do not match.
    return left && right && *left == *right;
}
