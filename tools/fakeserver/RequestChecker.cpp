/*
 * Compares requests and socket frames with the settings, the rules and what the session has
 * learned so far, and collects a text for each mismatch instead of stopping at the first. The game
 * check builds on the form check, and the socket login check on the client frame check. Values the
 * session does not know yet are not compared, so requests before the login can pass. When the
 * rules are disabled, the check methods return an empty list.
 */
#include "RequestChecker.h"

#include "JsonText.h"
#include "Signature.h"

#include <array>
#include <utility>

namespace fakeserver {
namespace {

// The order matters: checkCommonOrder compares the end of the body with this array position by
// position.
constexpr std::array<std::string_view, 7> kCommonParams{"token", "_pfid", "_sid", "_verb", "_verr", "_ak", "_chid"};

std::string inQuotes(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// Compares only the last seven pairs, so a request's own parameters may come before them in any
// order. With nine pairs, positions 2 to 8 must match; fewer than seven pairs fail at once, which
// also keeps the index subtraction from wrapping below zero.
void checkCommonOrder(const FormBody& form, std::vector<std::string>& faults)
{
    const auto& pairs = form.pairs();
    bool inOrder = pairs.size() >= kCommonParams.size();
    for (size_t i = 0; inOrder && i < kCommonParams.size(); ++i)
        inOrder = pairs[pairs.size() - kCommonParams.size() + i].first == kCommonParams[i];
    if (inOrder)
        return;
    std::string got;
    for (const auto& [key, value] : pairs)
        got += (got.empty() ? "" : ",") + key;
    faults.push_back("the common parameters must end the body as token,_pfid,_sid,_verb,_verr,_ak,_chid; got " + got);
}

// Gives nothing for malformed text and also for valid JSON of another kind, such as `[1]`, so
// callers may look up keys without testing the type again.
std::optional<Json> parseObject(std::string_view body)
{
    Json parsed = Json::parse(body, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        return std::nullopt;
    return parsed;
}

} // namespace

RequestChecker::RequestChecker(Settings settings, CheckRules rules)
    : m_settings(std::move(settings)), m_rules(std::move(rules))
{
}

std::vector<std::string> RequestChecker::checkForm(const FormBody& form) const
{
    std::vector<std::string> faults;
    if (!m_rules.enabled)
        return faults;
    for (const auto& problem : form.problems())
        faults.push_back("form encoding: " + problem);
    return faults;
}

std::vector<std::string> RequestChecker::checkGame(std::string_view path, const FormBody& form,
                                                   const Session& session) const
{
    std::vector<std::string> faults = checkForm(form);
    // checkForm returns an empty list both for a clean form and for disabled rules, so the switch
    // has to be tested again here.
    if (!m_rules.enabled)
        return faults;
    checkCommonOrder(form, faults);

    if (form.value("_verr") != m_rules.verr)
        faults.push_back("_verr is " + inQuotes(form.value("_verr")) + ", expected " + inQuotes(m_rules.verr));
    if (m_settings.buildVersion && form.value("_verb") != *m_settings.buildVersion)
        faults.push_back("_verb is " + inQuotes(form.value("_verb")) + ", expected " + inQuotes(*m_settings.buildVersion));

    // The login itself carries the channel's token; every later request carries the login's.
    const auto issued = session.token();
    // Without an issued token there is nothing to compare with, and the test is skipped.
    if (path != "/login" && issued && form.value("token") != *issued)
        faults.push_back("token is not the one issued at login");

    const std::string serverId = form.value("_sid");
    // Until a server list is known, `_sid` and `_pfid` are not compared with anything here; `_sid`
    // still goes into the `_ak` computation below.
    if (session.knowsServers()) {
        const auto pfid = session.pfidOf(serverId);
        if (!pfid)
            faults.push_back("_sid " + inQuotes(serverId) + " names no server of the list");
        else if (form.value("_pfid") != *pfid)
            faults.push_back("_pfid is " + inQuotes(form.value("_pfid")) + ", the server's pfid is " + inQuotes(*pfid));
    }

    const std::string ak = form.value("_ak");
    // The time is taken out of the received `_ak` and fed into the recomputation, so the two
    // sides' clocks need not agree. The token and server id come from the form, but the pfid is
    // the channel's from the settings, not the form's `_pfid`.
    const std::string akTime = Signature::timeOf(ak);
    if (akTime.empty())
        faults.push_back("_ak carries no time");
    else if (ak != Signature::ak(form.value("token"), m_settings.requestSalt, path, akTime, m_settings.channelPfid,
                                 serverId))
        faults.push_back("_ak does not match");

    // `sc` has its own time and salt and is tested even when `_ak` has already failed, so one
    // request can report both.
    if (m_rules.signsWithSc(path)) {
        const std::string sc = form.value("sc");
        const std::string scTime = Signature::timeOf(sc);
        if (scTime.empty())
            faults.push_back("sc carries no time");
        else if (sc != Signature::sc(form.value("udid"), form.value("puid"), scTime, m_settings.loginSalt))
            faults.push_back("sc does not match");
    }
    return faults;
}

std::vector<std::string> RequestChecker::checkVersionCheck(const FormBody& form) const
{
    std::vector<std::string> faults = checkForm(form);
    if (m_rules.enabled && form.value("sc") != m_settings.rsValue)
        faults.push_back("sc of the version check is not RSValue");
    return faults;
}

// `body` must be an object. A `time` such as 1700000000 passes, while 1700000000.5 or a quoted
// number does not. While no server is chosen, `sid` only has to be present.
void RequestChecker::checkTimeAndSid(const Json& body, const Session& session, std::vector<std::string>& faults) const
{
    const auto time = body.find("time");
    if (time == body.end() || !time->is_number_integer())
        faults.push_back("time must be whole Unix seconds");
    const auto sid = body.find("sid");
    if (sid == body.end())
        faults.push_back("sid is missing");
    else if (const auto chosen = session.serverId(); chosen && JsonText::of(*sid) != *chosen)
        faults.push_back("sid is " + inQuotes(JsonText::of(*sid)) + ", the chosen server is " + inQuotes(*chosen));
}

std::vector<std::string> RequestChecker::checkSocketLogin(std::string_view raw, const Session& session) const
{
    // This already reports a body that is no object, so the early return below adds no second
    // fault for it.
    std::vector<std::string> faults = checkClientFrame(raw, session);
    const auto body = parseObject(raw);
    if (!m_rules.enabled || !body)
        return faults;

    // The presence test must come first, because reading a missing key of a const object with `[]`
    // is undefined.
    if (!body->contains("UserData") || !(*body)["UserData"].is_object())
        faults.push_back("UserData must be an object");
    struct TextField {
        const char* key;
        std::optional<std::string> expected;   // none: not known yet, any text passes
        const char* mismatch;
    };
    const TextField fields[] = {
        {"Uid", session.uid(), "Uid is not the player's uid"},
        {"Token", session.token(), "Token is not the one issued at login"},
        {"Verison", m_rules.verison, "Verison is not the client's version"},
    };
    // A missing key and a value that is no string give the same fault; the comparison is reached
    // only for strings, so `get` cannot throw.
    for (const auto& field : fields) {
        const auto it = body->find(field.key);
        if (it == body->end() || !it->is_string())
            faults.push_back(std::string(field.key) + " must be a text");
        else if (field.expected && it->get<std::string>() != *field.expected)
            faults.push_back(field.mismatch);
    }
    if (!body->contains("ServerID"))
        faults.push_back("ServerID is missing");
    else if (const auto chosen = session.serverId(); chosen && JsonText::of((*body)["ServerID"]) != *chosen)
        faults.push_back("ServerID is not the chosen server");
    return faults;
}

std::vector<std::string> RequestChecker::checkClientFrame(std::string_view raw, const Session& session) const
{
    std::vector<std::string> faults;
    if (!m_rules.enabled)
        return faults;
    const auto body = parseObject(raw);
    // Without an object there are no fields to look at, so this is the only fault returned.
    if (!body)
        return {"the body is not a JSON object"};
    checkTimeAndSid(*body, session, faults);
    return faults;
}

} // namespace fakeserver
