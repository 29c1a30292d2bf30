#pragma once

#include "harness/AppHarness.h"

#include <string>
#include <utility>
#include <vector>

// Reading what the client sent, as the fake server recorded it: requests by path, their
// form fields, and the socket frames.
namespace apptest {

inline constexpr const char* kNotSent = "<none>";

// The recorded requests to one path, in order.
inline std::vector<fakeserver::Json> requestsTo(const AppHarness& app, const std::string& path)
{
    std::vector<fakeserver::Json> found;
    for (const auto& request : app.requests())
        if (request["path"] == path)
            found.push_back(request);
    return found;
}

// The last recorded request to one path; null when there is none.
inline fakeserver::Json lastTo(const AppHarness& app, const std::string& path)
{
    const auto& requests = app.requests();
    for (auto it = requests.rbegin(); it != requests.rend(); ++it)
        if ((*it)["path"] == path)
            return *it;
    return fakeserver::Json();
}

// The decoded form fields of a recorded request, in the order sent; none for a null
// request (lastTo found nothing).
inline std::vector<std::pair<std::string, std::string>> formFields(const fakeserver::Json& request)
{
    std::vector<std::pair<std::string, std::string>> fields;
    if (!request.is_object() || !request.contains("params"))
        return fields;
    for (const auto& pair : request["params"])
        fields.emplace_back(pair[0], pair[1]);
    return fields;
}

// The value of a recorded request's form field; kNotSent when it was not sent.
inline std::string param(const fakeserver::Json& request, const std::string& key)
{
    for (const auto& [name, value] : formFields(request))
        if (name == key)
            return value;
    return kNotSent;
}

// The frames the client sent of one type, as the server recorded them.
inline std::vector<fakeserver::Json> sentFrames(const AppHarness& app, int type)
{
    std::vector<fakeserver::Json> frames;
    for (const auto& frame : app.frames())
        if (frame["dir"] == "in" && frame.value("type", -1) == type)
            frames.push_back(frame);
    return frames;
}

// A recorded frame's body, kept as text or as JSON.
inline fakeserver::Json frameBody(const fakeserver::Json& frame)
{
    const auto& body = frame["body"];
    return body.is_string() ? fakeserver::Json::parse(body.get<std::string>()) : body;
}

}  // namespace apptest
