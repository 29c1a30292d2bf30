/*
 * Builds a push service script from a JSON object, starting from the struct's defaults and
 * replacing the parts that the object names. Nested parts are read by LoginScript and FrameScript,
 * each given `where` extended by its own key, such as ".logins[0]", to say which place is being
 * read.
 */
#include "SocketScript.h"

#include "CaseField.h"

#include <string>

namespace fakeserver {

SocketScript SocketScript::fromJson(const Json& value, std::string_view where)
{
    CaseField::expectKeys(value, {"login", "logins", "loginFailure", "answers", "refuseFor"}, where);
    SocketScript script;
    if (value.contains("login") && value.contains("logins"))
        CaseField::fail(where, "give \"login\" or \"logins\", not both");
    // "login" is the short form of a sequence with one entry, which then answers each login.
    if (const auto it = value.find("login"); it != value.end())
        script.logins = {LoginScript::fromJson(*it, std::string(where) + ".login")};
    if (const Json* logins = CaseField::list(value, "logins", where)) {
        if (logins->empty())
            CaseField::fail(where, "\"logins\" needs at least one entry");
        // The default accepting entry has to go, or it would answer the first login ahead of the
        // scripted ones.
        script.logins.clear();
        for (size_t i = 0; i < logins->size(); ++i)
            script.logins.push_back(LoginScript::fromJson((*logins)[i], std::string(where) + ".logins[" + std::to_string(i) + "]"));
    }
    if (const auto it = value.find("loginFailure"); it != value.end())
        script.loginFailure = LoginScript::fromJson(*it, std::string(where) + ".loginFailure");
    if (const auto it = value.find("answers"); it != value.end()) {
        CaseField::expectObject(*it, std::string(where) + ".answers");
        for (const auto& [key, frames] : it->items()) {
            const std::string at = std::string(where) + ".answers." + key;
            size_t used = 0;
            unsigned long type = 0;
            try {
                type = std::stoul(key, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            // stoul stops at the first character that is no digit, so "5x" leaves used at 1
            // against a size of 2 and is refused. A failed conversion sets used to 0, which an
            // empty key would equal, hence the second test.
            if (used != key.size() || key.empty())
                CaseField::fail(at, "answers are keyed by a packet type number");
            script.answers[static_cast<uint32_t>(type)] = FrameScript::listFromJson(frames, at);
        }
    }
    script.refuseFor = CaseField::seconds(value, "refuseFor", where);
    return script;
}

} // namespace fakeserver
