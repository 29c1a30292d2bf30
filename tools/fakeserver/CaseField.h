#pragma once

#include "Json.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace fakeserver {

// Strict readers for case files: a wrong type or an unknown key is an error that names where it
// is, so a typo in a case fails loudly at start-up instead of silently changing a test.
class CaseField {
public:
    static void expectObject(const Json& value, std::string_view where);
    static void expectKeys(const Json& object, std::initializer_list<std::string_view> allowed, std::string_view where);
    [[nodiscard]] static double seconds(const Json& object, const char* key, std::string_view where);   // absent: 0
    [[nodiscard]] static std::optional<long long> integer(const Json& object, const char* key, std::string_view where);
    [[nodiscard]] static bool flag(const Json& object, const char* key, std::string_view where);        // absent: false
    [[nodiscard]] static std::optional<std::string> text(const Json& object, const char* key, std::string_view where);
    [[nodiscard]] static const Json* list(const Json& object, const char* key, std::string_view where);  // absent: null
    // The full path of `name`, a file that must lie inside `root` (relative, without "..").
    [[nodiscard]] static std::string fileInside(const std::string& root, const std::string& name, const char* key,
                                                std::string_view where);
    [[noreturn]] static void fail(std::string_view where, std::string_view what);
};

} // namespace fakeserver
