/*
 * Turns JSON values into typed C++ values, or throws through fail with the place and the reason.
 * Loaders call expectKeys first, then the single readers. The readers look up one key, return
 * their absent value if it is missing, check the type and only then convert.
 */
#include "CaseField.h"

#include <filesystem>

#include <algorithm>
#include <stdexcept>

namespace fakeserver {

// Does not return, so the code after a failed check can rely on that check.
void CaseField::fail(std::string_view where, std::string_view what)
{
    throw std::runtime_error(std::string(where) + ": " + std::string(what));
}

void CaseField::expectObject(const Json& value, std::string_view where)
{
    if (!value.is_object())
        fail(where, "expected an object");
}

// Stops at the first key outside the list; the type check comes first because items() is meant for
// an object here.
void CaseField::expectKeys(const Json& object, std::initializer_list<std::string_view> allowed, std::string_view where)
{
    expectObject(object, where);
    for (const auto& [key, value] : object.items())
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            fail(where, "unknown key \"" + key + "\"");
}

double CaseField::seconds(const Json& object, const char* key, std::string_view where)
{
    const auto it = object.find(key);
    if (it == object.end())
        return 0.0;
    // The type test short-circuits, so get runs on numbers only. 0 passes, while -0.5 and "2" are
    // refused.
    if (!it->is_number() || it->get<double>() < 0)
        fail(where, std::string("\"") + key + "\" must be a number of seconds, 0 or more");
    return it->get<double>();
}

std::optional<long long> CaseField::integer(const Json& object, const char* key, std::string_view where)
{
    const auto it = object.find(key);
    if (it == object.end())
        return std::nullopt;
    if (!it->is_number_integer())
        fail(where, std::string("\"") + key + "\" must be a whole number");
    return it->get<long long>();
}

bool CaseField::flag(const Json& object, const char* key, std::string_view where)
{
    const auto it = object.find(key);
    if (it == object.end())
        return false;
    if (!it->is_boolean())
        fail(where, std::string("\"") + key + "\" must be true or false");
    return it->get<bool>();
}

std::optional<std::string> CaseField::text(const Json& object, const char* key, std::string_view where)
{
    const auto it = object.find(key);
    if (it == object.end())
        return std::nullopt;
    if (!it->is_string())
        fail(where, std::string("\"") + key + "\" must be a text");
    return it->get<std::string>();
}

// The pointer borrows from object, so it is valid only while that object lives unchanged.
const Json* CaseField::list(const Json& object, const char* key, std::string_view where)
{
    const auto it = object.find(key);
    if (it == object.end())
        return nullptr;
    if (!it->is_array())
        fail(where, std::string("\"") + key + "\" must be a list");
    return &*it;
}

std::string CaseField::fileInside(const std::string& root, const std::string& name, const char* key,
                                  std::string_view where)
{
    const std::filesystem::path relative(name);
    // Joining an absolute path with / would discard root, so it is refused before the join.
    if (relative.is_absolute())
        fail(where, "\"" + std::string(key) + "\" must be relative to its folder");
    // Whole components are compared: "a..b" passes, but "x/../y" fails even though it would end up
    // inside.
    for (const auto& part : relative)
        if (part == "..")
            fail(where, "\"" + std::string(key) + "\" must stay inside its folder");
    const std::filesystem::path full = std::filesystem::path(root) / relative;
    if (!std::filesystem::is_regular_file(full))
        fail(where, "no file " + full.string());
    return full.string();
}

} // namespace fakeserver
