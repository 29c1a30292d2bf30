#pragma once

#include "Json.h"
#include "ReplyScript.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fakeserver {

// What the server checks on each request and socket login, and what it answers when a check fails.
struct CheckRules {
    bool enabled = true;
    std::string verr = "7";                                          // expected `_verr`
    std::vector<std::string> scPaths{"/login", "/login/createrole"}; // paths that carry `sc`
    std::optional<std::string> verison;                              // expected socket `Verison`, when given
    std::optional<ReplyScript> failure;                              // answer to a refused request

    [[nodiscard]] static CheckRules fromJson(const Json& value, std::string_view where);
    [[nodiscard]] bool signsWithSc(std::string_view path) const;
};

} // namespace fakeserver
