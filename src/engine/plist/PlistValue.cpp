/*
 * Implements a tagged value that is built through one factory per type and read through accessors
 * that do not fail on a type mismatch. Scalars convert where that makes sense or yield the
 * caller's fallback, while containers and look-ups return references, either into the value itself
 * or to shared empty constants. This lets a chain of look-ups run through missing keys and end in
 * a default.
 */
#include "engine/plist/PlistValue.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {

// These give the reference-returning accessors something that outlives the call when the type does
// not match or the key is missing.
const PlistValue kAbsent;
const std::string kEmptyString;
const PlistValue::Bytes kEmptyBytes;
const PlistValue::Array kEmptyArray;
const PlistValue::Dict kEmptyDict;

// Accepts a number with blanks on either side, since strtod skips the leading ones and the loop
// below the trailing ones. " 12 " gives 12, while "12px", blank text and out-of-range numbers fail
// and leave the output untouched.
bool parseNumber(const std::string& text, double& out)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(begin, &end);
    if (end == begin || errno == ERANGE)
        return false;
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r')
        ++end;
    if (*end != '\0')
        return false;
    out = value;
    return true;
}

// Converting a double beyond the int64_t range is undefined, so large values are pinned to the
// limits first: 1e19 gives the maximum, 2.9 is cut to 2, and NaN becomes 0.
int64_t clampToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 9.2e18)
        return std::numeric_limits<int64_t>::max();
    if (value <= -9.2e18)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

} // namespace

// Each factory must pair the tag with the matching stored type, because the accessors trust the
// tag and std::get throws on a mismatch. Errors, strings and dates all store a std::string.
PlistValue PlistValue::error(std::string message) { return {Type::Error, std::move(message)}; }
PlistValue PlistValue::boolean(bool value) { return {Type::Boolean, value}; }
PlistValue PlistValue::integer(int64_t value) { return {Type::Integer, value}; }
PlistValue PlistValue::real(double value) { return {Type::Real, value}; }
PlistValue PlistValue::string(std::string value) { return {Type::String, std::move(value)}; }
PlistValue PlistValue::date(std::string value) { return {Type::Date, std::move(value)}; }
PlistValue PlistValue::data(Bytes value) { return {Type::Data, std::move(value)}; }
PlistValue PlistValue::array(Array value) { return {Type::Array, std::move(value)}; }
PlistValue PlistValue::dict(Dict value) { return {Type::Dict, std::move(value)}; }

const std::string& PlistValue::errorMessage() const
{
    return m_type == Type::Error ? std::get<std::string>(m_value) : kEmptyString;
}

// The recognised words are matched exactly, so "YES" is true but "True" gives the fallback. Other
// text counts if it is a number: "1" is true and "0" false.
bool PlistValue::asBool(bool fallback) const
{
    switch (m_type) {
    case Type::Boolean: return std::get<bool>(m_value);
    case Type::Integer: return std::get<int64_t>(m_value) != 0;
    case Type::Real: return std::get<double>(m_value) != 0;
    case Type::String: {
        const auto& text = std::get<std::string>(m_value);
        if (text == "true" || text == "YES" || text == "yes")
            return true;
        if (text == "false" || text == "NO" || text == "no")
            return false;
        double number = 0;
        return parseNumber(text, number) ? number != 0 : fallback;
    }
    default: return fallback;
    }
}

int64_t PlistValue::asInt(int64_t fallback) const
{
    switch (m_type) {
    case Type::Boolean: return std::get<bool>(m_value) ? 1 : 0;
    case Type::Integer: return std::get<int64_t>(m_value);
    case Type::Real: return clampToInt(std::get<double>(m_value));
    case Type::String: {
        double number = 0;
        // Text is read as a real number first, so "12.9" gives 12.
        return parseNumber(std::get<std::string>(m_value), number) ? clampToInt(number) : fallback;
    }
    default: return fallback;
    }
}

double PlistValue::asReal(double fallback) const
{
    switch (m_type) {
    case Type::Boolean: return std::get<bool>(m_value) ? 1 : 0;
    case Type::Integer: return static_cast<double>(std::get<int64_t>(m_value));
    case Type::Real: return std::get<double>(m_value);
    case Type::String: {
        double number = 0;
        return parseNumber(std::get<std::string>(m_value), number) ? number : fallback;
    }
    default: return fallback;
    }
}

std::string PlistValue::asString(const std::string& fallback) const
{
    return m_type == Type::String || m_type == Type::Date ? std::get<std::string>(m_value) : fallback;
}

const PlistValue::Bytes& PlistValue::asData() const
{
    return m_type == Type::Data ? std::get<Bytes>(m_value) : kEmptyBytes;
}

const PlistValue::Array& PlistValue::asArray() const
{
    return m_type == Type::Array ? std::get<Array>(m_value) : kEmptyArray;
}

const PlistValue::Dict& PlistValue::asDict() const
{
    return m_type == Type::Dict ? std::get<Dict>(m_value) : kEmptyDict;
}

// Works on any type: a value that is not a dictionary acts as an empty one. A found item is
// returned by reference and lives only as long as this value.
const PlistValue& PlistValue::operator[](std::string_view key) const
{
    const auto& dict = asDict();
    const auto it = dict.find(key);
    return it == dict.end() ? kAbsent : it->second;
}

// Tells a key that is present from one that is missing, which a look-up with a default cannot do
// when the stored value equals the default.
bool PlistValue::contains(std::string_view key) const
{
    return asDict().find(key) != asDict().end();
}

} // namespace engine
