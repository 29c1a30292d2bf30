#pragma once

#include "FormBody.h"
#include "Json.h"
#include "ReplyScript.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fakeserver {

// A request path (exact, or a prefix when it ends in "*"), optionally narrowed by method and by
// form parameters, and the replies it gives: each call takes the next, the last one repeats.
struct Route {
    std::string path;
    bool prefix = false;
    std::string method;                                         // empty: any
    std::vector<std::pair<std::string, std::string>> params;    // decoded values that must match
    std::vector<ReplyScript> replies;
    std::optional<ReplyScript> onCheckFailure;
    size_t served = 0;

    [[nodiscard]] static Route fromJson(const Json& value, std::string_view where, const std::string& baseDir = {});

    [[nodiscard]] bool matches(std::string_view method, std::string_view path, const FormBody& form) const;
    // Higher wins: an exact path over a prefix, then more parameters.
    [[nodiscard]] size_t specificity() const;
    [[nodiscard]] std::string describe() const;
    // The reply for this call; advances the sequence.
    [[nodiscard]] const ReplyScript& take();
};

} // namespace fakeserver
