#pragma once

#include "FrameScript.h"
#include "Json.h"
#include "LoginScript.h"

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace fakeserver {

// The push service's part of a case set: the answers to socket logins (a sequence: each login
// takes the next, the last repeats), the answer to a login that fails its checks, the frames sent
// in reply to client packet types, and a refusal period at start.
struct SocketScript {
    std::vector<LoginScript> logins{LoginScript::accepting()};
    LoginScript loginFailure = LoginScript::refusing();
    std::map<uint32_t, std::vector<FrameScript>> answers;   // by client packet type; 5 defaults to 6
    double refuseFor = 0.0;                                  // seconds without a listener at start

    [[nodiscard]] static SocketScript fromJson(const Json& value, std::string_view where);
};

} // namespace fakeserver
