/*
 * Reads a route from a case, tests requests against it and hands out its replies in order. Loading
 * makes sure there is at least one reply, which `take` relies on, and `served` is the only field
 * that changes as replies are taken.
 */
#include "Route.h"

#include "CaseField.h"
#include "JsonText.h"

namespace fakeserver {

Route Route::fromJson(const Json& value, std::string_view where, const std::string& baseDir)
{
    CaseField::expectKeys(value, {"path", "method", "params", "reply", "replies", "onCheckFailure"}, where);
    Route route;
    const auto path = CaseField::text(value, "path", where);
    if (!path || path->empty() || path->front() != '/')
        CaseField::fail(where, "\"path\" must be a text starting with \"/\"");
    route.path = *path;
    if (route.path.back() == '*') {
        route.prefix = true;
        route.path.pop_back();
    }
    route.method = CaseField::text(value, "method", where).value_or("");
    if (const auto it = value.find("params"); it != value.end()) {
        CaseField::expectObject(*it, std::string(where) + ".params");
        for (const auto& [key, expected] : it->items()) {
            if (expected.is_object() || expected.is_array())
                CaseField::fail(where, "parameter \"" + key + "\" must match a plain value");
            route.params.emplace_back(key, JsonText::of(expected));
        }
    }
    // Equal answers mean both keys or neither, and both cases are refused.
    if (value.contains("reply") == value.contains("replies"))
        CaseField::fail(where, "give exactly one of \"reply\" and \"replies\"");
    if (const auto it = value.find("reply"); it != value.end())
        route.replies.push_back(ReplyScript::fromJson(*it, std::string(where) + ".reply", baseDir));
    if (const Json* replies = CaseField::list(value, "replies", where)) {
        if (replies->empty())
            CaseField::fail(where, "\"replies\" needs at least one reply");
        for (size_t i = 0; i < replies->size(); ++i)
            route.replies.push_back(
                ReplyScript::fromJson((*replies)[i], std::string(where) + ".replies[" + std::to_string(i) + "]", baseDir));
    }
    if (const auto it = value.find("onCheckFailure"); it != value.end())
        route.onCheckFailure = ReplyScript::fromJson(*it, std::string(where) + ".onCheckFailure", baseDir);
    return route;
}

bool Route::matches(std::string_view requestMethod, std::string_view requestPath, const FormBody& form) const
{
    if (!method.empty() && method != requestMethod)
        return false;
    // `substr` shortens its result when the request path is shorter than the prefix, so such a
    // path compares unequal and does not throw.
    if (prefix ? requestPath.substr(0, path.size()) != path : requestPath != path)
        return false;
    for (const auto& [key, expected] : params)
        if (!form.has(key) || form.value(key) != expected)
            return false;
    return true;
}

// An exact path without parameters scores 1000 and a prefix with three scores 3, so exact paths
// lead as long as a prefix has fewer than 1000 parameters.
size_t Route::specificity() const
{
    return (prefix ? 0 : 1000) + params.size();
}

std::string Route::describe() const
{
    std::string text = path + (prefix ? "*" : "");
    // The first parameter is joined with "?" and later ones with "&": "/buy" with id=5 and n=2
    // gives "/buy?id=5&n=2".
    for (const auto& [key, value] : params)
        text += (text.find('?') == std::string::npos ? "?" : "&") + key + "=" + value;
    return text;
}

const ReplyScript& Route::take()
{
    // With two replies the calls get index 0, 1, 1 and so on. An empty list would make `size() -
    // 1` wrap around. The returned reference points into `replies`.
    const size_t index = served < replies.size() ? served : replies.size() - 1;
    ++served;
    return replies[index];
}

} // namespace fakeserver
