/*
 * Turns one scripted reply of a case into a ReplyScript, or builds one from a ready JSON body. The
 * text in `body` is what gets sent, while `json` keeps the parsed form for code that reads the
 * reply's fields.
 */
#include "ReplyScript.h"

#include "CaseField.h"

#include <fstream>

namespace fakeserver {

ReplyScript ReplyScript::fromJson(const Json& value, std::string_view where, const std::string& baseDir)
{
    CaseField::expectKeys(value,
                          {"status", "delay", "close", "body", "bodyFile", "raw", "contentType", "push", "socket"},
                          where);
    ReplyScript reply;
    if (const auto status = CaseField::integer(value, "status", where)) {
        if (*status < 100 || *status > 599)
            CaseField::fail(where, "\"status\" must be an HTTP status");
        reply.status = static_cast<int>(*status);
    }
    reply.delay = CaseField::seconds(value, "delay", where);
    reply.close = CaseField::flag(value, "close", where);
    // Each present key adds 1, so a sum of 2 or 3 is a conflict; none at all leaves an empty body.
    if (value.contains("body") + value.contains("raw") + value.contains("bodyFile") > 1)
        CaseField::fail(where, "give one of \"body\", \"bodyFile\" and \"raw\"");
    if (const auto name = CaseField::text(value, "bodyFile", where)) {
        std::ifstream in(CaseField::fileInside(baseDir, *name, "bodyFile", where), std::ios::binary);
        // Parsing without exceptions turns bad input into a discarded value, so the message can
        // name the file.
        const Json body = Json::parse(in, nullptr, false);
        if (body.is_discarded())
            CaseField::fail(where, "\"bodyFile\" " + *name + " is no JSON");
        reply.json = body;
        // The parsed value is written out again, so the file's own spacing is not sent.
        reply.body = body.dump();
    }
    if (const auto it = value.find("body"); it != value.end()) {
        reply.json = *it;
        reply.body = it->dump();
    }
    // `json` stays unset here, so Responder learns nothing from a raw reply.
    if (const auto raw = CaseField::text(value, "raw", where))
        reply.body = *raw;
    if (const auto type = CaseField::text(value, "contentType", where))
        reply.contentType = *type;
    if (const auto it = value.find("push"); it != value.end())
        reply.push = FrameScript::listFromJson(*it, std::string(where) + ".push");
    if (const auto it = value.find("socket"); it != value.end())
        reply.socket = SocketControl::fromJson(*it, std::string(where) + ".socket");
    return reply;
}

ReplyScript ReplyScript::ofJson(int status, Json body)
{
    ReplyScript reply;
    reply.status = status;
    // The text must be made before `body` is moved from.
    reply.body = body.dump();
    reply.json = std::move(body);
    return reply;
}

} // namespace fakeserver
