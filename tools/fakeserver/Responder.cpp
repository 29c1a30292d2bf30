/*
 * Takes one HTTP request from form parsing to answer: a GET that names a case file is served at
 * once, and anything else is checked, given a scripted or built-in reply, recorded, and followed
 * by its push work. Faults pick a refusal and bypass the reply sequences. A lock covers all steps
 * after the parsing, so requests are decided one at a time.
 */
#include "Responder.h"

#include "FileBytes.h"
#include "PushServer.h"

namespace fakeserver {
namespace {

constexpr const char* kVersionCheckPath = "/init/check_ver";
constexpr const char* kServerListPath = "/init";
constexpr const char* kPromoterPath = "/init/promoterpost";

// A single fault "sid is missing" gives the text "refused by the fake server: sid is missing;".
ReplyScript refusal(const std::vector<std::string>& faults)
{
    std::string text = "refused by the fake server:";
    for (const auto& fault : faults)
        text += " " + fault + ";";
    return ReplyScript::ofJson(403, {{"ok", 0}, {"msg", {{"type", 0}, {"content", text}}}});
}

ReplyScript noCase(const std::string& path)
{
    return ReplyScript::ofJson(404, {{"ok", 0}, {"msg", {{"type", 1}, {"content", "no case for " + path}}}});
}

ReplyScript promoterPage()
{
    ReplyScript reply;
    reply.contentType = "text/html; charset=utf-8";
    reply.body = "<!DOCTYPE html><html><head><title>Promoter</title></head>"
                 "<body><h1>Promoter</h1><p>Served by the fake server.</p></body></html>";
    return reply;
}

HttpAnswer answerOf(const ReplyScript& reply)
{
    HttpAnswer answer;
    answer.status = reply.status;
    answer.body = reply.body;
    answer.contentType = reply.contentType;
    answer.delay = reply.delay;
    answer.close = reply.close;
    return answer;
}

} // namespace

Responder::Responder(CaseSet& cases, const RequestChecker& checker, Session& session, Recorder& recorder,
                     PushServer* push)
    : m_cases(cases), m_checker(checker), m_session(session), m_recorder(recorder), m_push(push)
{
}

// For a 250-byte file and `truncate` 100, `drop` keeps the whole body and sets `dropAfter` to 100;
// without it the body itself is cut to 100 bytes. A limit at or above the size changes nothing,
// and a failed read gives an empty body.
HttpAnswer Responder::serveFile(const FileEntry& file) const
{
    HttpAnswer answer;
    answer.contentType = file.contentType;
    answer.body = FileBytes::read(file.file).value_or("");
    if (file.truncate && *file.truncate < answer.body.size()) {
        if (file.drop)
            answer.dropAfter = *file.truncate;
        else
            answer.body.resize(*file.truncate);
    }
    return answer;
}

HttpAnswer Responder::answer(const std::string& method, const std::string& path, const std::string& body)
{
    const FormBody form = FormBody::parse(body);
    Json entry{{"kind", "request"}, {"method", method}, {"path", path}, {"params", form.toJson()}, {"body", body}};

    std::lock_guard lock(m_mutex);
    // Case files win over routes, and their requests are recorded with an empty "checks" list
    // because no check runs.
    if (method == "GET") {
        if (const FileEntry* file = m_cases.file(path)) {
            HttpAnswer answer = serveFile(*file);
            entry["checks"] = Json::array();
            entry["status"] = answer.status;
            entry["file"] = file->url;
            m_recorder.add(std::move(entry));
            return answer;
        }
    }

    std::vector<std::string> faults;
    if (path == kVersionCheckPath)
        faults = m_checker.checkVersionCheck(form);
    else if (path == kServerListPath)
        faults = m_checker.checkForm(form);
    else if (path != kPromoterPath)
        faults = m_checker.checkGame(path, form, m_session);

    ReplyScript reply;
    if (!faults.empty()) {
        // The route is looked up but its `take` is not called, so a refused request uses up no
        // scripted reply. The route's own failure reply comes before the general one, and the
        // built-in 403 is last.
        const Route* route = m_cases.findRoute(method, path, form);
        if (route && route->onCheckFailure)
            reply = *route->onCheckFailure;
        else if (m_checker.rules().failure)
            reply = *m_checker.rules().failure;
        else
            reply = refusal(faults);
        entry["route"] = route ? Json(route->describe()) : Json();
    } else if (auto taken = m_cases.take(method, path, form)) {
        reply = std::move(taken->reply);
        entry["route"] = taken->route;
        entry["reply"] = taken->index;
    } else {
        reply = path == kPromoterPath ? promoterPage() : noCase(path);
        entry["route"] = nullptr;
    }

    // A refused request must not change the session, and a reply without JSON has nothing to learn
    // from.
    if (faults.empty() && reply.json)
        m_session.learn(path, form, *reply.json);
    entry["checks"] = faults;
    // Status 0 marks a connection closed without an answer.
    entry["status"] = reply.close ? 0 : reply.status;
    // Recording comes before the push calls, so the request gets a lower `seq` than entries that
    // result from them.
    m_recorder.add(std::move(entry));

    if (m_push) {
        // Refusal replies reach this point too, so they can also push frames. Both calls come
        // before the answer is returned.
        if (!reply.push.empty())
            m_push->push(reply.push);
        if (reply.socket.any())
            m_push->control(reply.socket);
    }
    return answerOf(reply);
}

} // namespace fakeserver
