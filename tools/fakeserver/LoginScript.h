#pragma once

#include "FrameScript.h"
#include "Json.h"

#include <optional>
#include <string_view>
#include <vector>

namespace fakeserver {

// How the push service answers one socket login: the accept frame (type 2 with `ok` 1 unless the
// case says otherwise, possibly late or withheld), the frames that follow it, and an optional close.
struct LoginScript {
    std::optional<FrameScript> accept;   // none: the accept is withheld
    std::vector<FrameScript> frames;     // played after the accept (after the login when withheld)
    bool close = false;                  // close after the frames

    [[nodiscard]] static LoginScript fromJson(const Json& value, std::string_view where);
    [[nodiscard]] static LoginScript accepting();   // accept at once with `ok` 1
    [[nodiscard]] static LoginScript refusing();    // no accept; close the connection
};

} // namespace fakeserver
