#pragma once

#include <optional>
#include <string>

namespace fakeserver {

// What the HTTP side is to do with one request, as the responder decided it.
struct HttpAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    double delay = 0.0;
    bool close = false;                      // close the connection, sending nothing
    std::optional<size_t> dropAfter;         // announce the whole body, send this many bytes, drop
};

} // namespace fakeserver
