#pragma once

#include "FrameScript.h"
#include "Json.h"
#include "SocketControl.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fakeserver {

// One scripted HTTP answer: status, body (JSON or raw text), an optional delay or a close without
// any answer, and the push frames and socket controls that follow it.
struct ReplyScript {
    int status = 200;
    double delay = 0.0;
    bool close = false;                      // close the connection instead of answering
    std::string body;                        // the bytes sent
    std::optional<Json> json;                // the body as JSON, when it was given as "body"
    std::string contentType = "application/json";
    std::vector<FrameScript> push;
    SocketControl socket;

    // A "bodyFile" is read from `baseDir`, the case folder.
    [[nodiscard]] static ReplyScript fromJson(const Json& value, std::string_view where,
                                              const std::string& baseDir = {});
    [[nodiscard]] static ReplyScript ofJson(int status, Json body);
};

} // namespace fakeserver
