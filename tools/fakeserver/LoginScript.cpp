#include "LoginScript.h"

#include "CaseField.h"

namespace fakeserver {
namespace {

constexpr uint32_t kAcceptType = 2;

FrameScript defaultAccept()
{
    return FrameScript::simple(kAcceptType, R"({"ok":1})");
}

} // namespace

LoginScript LoginScript::fromJson(const Json& value, std::string_view where)
{
    CaseField::expectKeys(value, {"accept", "acceptDelay", "frames", "close"}, where);
    LoginScript login = accepting();
    if (const auto it = value.find("accept"); it != value.end()) {
        if (it->is_boolean())
            login.accept = it->get<bool>() ? std::optional(defaultAccept()) : std::nullopt;
        else
            login.accept = FrameScript::fromJson(*it, std::string(where) + ".accept");
    }
    if (login.accept)
        login.accept->delay += CaseField::seconds(value, "acceptDelay", where);
    if (const auto it = value.find("frames"); it != value.end())
        login.frames = FrameScript::listFromJson(*it, std::string(where) + ".frames");
    login.close = CaseField::flag(value, "close", where);
    return login;
}

LoginScript LoginScript::accepting()
{
    LoginScript login;
    login.accept = defaultAccept();
    return login;
}

LoginScript LoginScript::refusing()
{
    LoginScript login;
    login.close = true;
    return login;
}

} // namespace fakeserver
