/*
 * Builds the check rules from the merged checks section, starting from the struct's defaults and
 * replacing just what the JSON gives.
 */
#include "CheckRules.h"

#include "CaseField.h"

#include <algorithm>

namespace fakeserver {

CheckRules CheckRules::fromJson(const Json& value, std::string_view where)
{
    CaseField::expectKeys(value, {"enabled", "verr", "scPaths", "verison", "failure"}, where);
    CheckRules rules;
    // flag returns false for an absent key, which would switch the default true off, hence the
    // contains test.
    if (value.contains("enabled"))
        rules.enabled = CaseField::flag(value, "enabled", where);
    if (const auto verr = CaseField::text(value, "verr", where))
        rules.verr = *verr;
    if (const Json* paths = CaseField::list(value, "scPaths", where)) {
        // A given list replaces the default paths instead of adding to them, so an empty list
        // leaves no path marked.
        rules.scPaths.clear();
        for (const auto& path : *paths) {
            if (!path.is_string())
                CaseField::fail(where, "\"scPaths\" holds paths");
            rules.scPaths.push_back(path.get<std::string>());
        }
    }
    rules.verison = CaseField::text(value, "verison", where);
    if (const auto it = value.find("failure"); it != value.end())
        rules.failure = ReplyScript::fromJson(*it, std::string(where) + ".failure");
    return rules;
}

bool CheckRules::signsWithSc(std::string_view path) const
{
    // Exact comparison: "/login" does not cover "/login/createrole".
    return std::find(scPaths.begin(), scPaths.end(), path) != scPaths.end();
}

} // namespace fakeserver
