#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// One node of a property list. Readers are lenient: asking a value for a type
// it does not hold gives the default, and looking up a key that is not there
// gives an absent value, so callers can chain look-ups without checks.
class PlistValue {
public:
    enum class Type { Absent, Error, Boolean, Integer, Real, String, Date, Data, Array, Dict };
    using Array = std::vector<PlistValue>;
    using Dict = std::map<std::string, PlistValue, std::less<>>;
    using Bytes = std::vector<unsigned char>;

    PlistValue() = default;                                // absent
    static PlistValue error(std::string message);
    static PlistValue boolean(bool value);
    static PlistValue integer(int64_t value);
    static PlistValue real(double value);
    static PlistValue string(std::string value);
    static PlistValue date(std::string value);             // kept as written (ISO 8601 text)
    static PlistValue data(Bytes value);
    static PlistValue array(Array value);
    static PlistValue dict(Dict value);

    [[nodiscard]] Type type() const { return m_type; }
    [[nodiscard]] bool isAbsent() const { return m_type == Type::Absent; }
    [[nodiscard]] bool isError() const { return m_type == Type::Error; }
    [[nodiscard]] const std::string& errorMessage() const;

    // Numbers convert into each other, numeric strings into numbers, booleans into 0 or 1.
    [[nodiscard]] bool asBool(bool fallback = false) const;
    [[nodiscard]] int64_t asInt(int64_t fallback = 0) const;
    [[nodiscard]] double asReal(double fallback = 0) const;
    [[nodiscard]] std::string asString(const std::string& fallback = {}) const;   // strings and dates
    [[nodiscard]] const Bytes& asData() const;
    [[nodiscard]] const Array& asArray() const;
    [[nodiscard]] const Dict& asDict() const;

    [[nodiscard]] const PlistValue& operator[](std::string_view key) const;
    [[nodiscard]] bool contains(std::string_view key) const;

private:
    using Storage = std::variant<std::monostate, bool, int64_t, double, std::string, Bytes, Array, Dict>;
    PlistValue(Type type, Storage value) : m_type(type), m_value(std::move(value)) {}

    Type m_type = Type::Absent;
    Storage m_value;
};

} // namespace engine
