#pragma once

#include "data/Json.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Lenient reading of server records. None of these throws: a number may
// arrive as text and text as a number, null counts as absent, and a value of
// the wrong type gives the caller's default.

// Decoding: nothing for text that is not JSON, holds a NUL byte, or nests
// deeper than platform::kMaxJsonDepth.
[[nodiscard]] std::optional<Json> decodeJson(std::string_view text);

// One value.
[[nodiscard]] bool isAbsent(const Json& value);                 // null or discarded
[[nodiscard]] bool isTruthy(const Json& value);                 // present and neither false nor null
[[nodiscard]] std::optional<double> asNumber(const Json& value);    // a number, or text that is one
[[nodiscard]] std::optional<std::int64_t> asInt64(const Json& value);  // truncated toward zero, clamped
[[nodiscard]] std::optional<std::string> asText(const Json& value);   // text, or a number printed
[[nodiscard]] std::string numberText(double value);             // 12 for 12.0, shortest form otherwise

// Fields of an object, elements of an array. A missing field, an index past
// the end, or a container of another kind reads as null.
[[nodiscard]] const Json& field(const Json& record, std::string_view key);
[[nodiscard]] const Json& element(const Json& list, std::size_t index);

[[nodiscard]] bool has(const Json& record, std::string_view key);      // present and not null
[[nodiscard]] bool isSet(const Json& record, std::string_view key);    // flag truth: 0 and "" count as set

[[nodiscard]] int readInt(const Json& record, std::string_view key, int fallback = 0);
[[nodiscard]] std::int64_t readInt64(const Json& record, std::string_view key, std::int64_t fallback = 0);
[[nodiscard]] double readNumber(const Json& record, std::string_view key, double fallback = 0.0);
[[nodiscard]] double readDouble(const Json& record, std::string_view key, double fallback = 0.0);
[[nodiscard]] std::string readString(const Json& record, std::string_view key, std::string_view fallback = {});
[[nodiscard]] bool readBool(const Json& record, std::string_view key, bool fallback = false);

// The field when it has that kind, else a shared empty object or array.
[[nodiscard]] const Json& readObject(const Json& record, std::string_view key);
[[nodiscard]] const Json& readArray(const Json& record, std::string_view key);

// The same rules for a value already in hand.
[[nodiscard]] int toInt(const Json& value, int fallback = 0);
[[nodiscard]] double toNumber(const Json& value, double fallback = 0.0);
[[nodiscard]] std::string toText(const Json& value, std::string_view fallback = {});

// Ids of records (a uid, a guild id). An absent or empty id matches nothing,
// not even another absent one.
[[nodiscard]] bool sameIdAsText(const Json& a, const Json& b);     // 5 and "5" match; "05" and 5 do not
[[nodiscard]] bool sameIdAsNumber(const Json& a, const Json& b);   // 5, "5" and "05" match
