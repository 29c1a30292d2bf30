#pragma once

#include "Json.h"

#include <string_view>

namespace fakeserver {

// What a reply does to the push service besides sending frames: drop every connection, stop
// listening for a while, or restart the listener on the same port.
struct SocketControl {
    bool closeAll = false;
    double refuseFor = 0.0;   // seconds without a listener; connects are refused meanwhile
    bool restart = false;     // close every connection and listen again at once

    [[nodiscard]] static SocketControl fromJson(const Json& value, std::string_view where);
    [[nodiscard]] bool any() const { return closeAll || refuseFor > 0 || restart; }
};

} // namespace fakeserver
