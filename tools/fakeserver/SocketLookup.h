#pragma once

#include <string>

namespace fakeserver {

// Finds this process's TCP socket for a connection given by its two ends. The HTTP library hands
// handlers the addresses but not the socket, and a scripted "close without answer" needs it.
class SocketLookup {
public:
    // -1 when no open socket has these ends.
    [[nodiscard]] static int find(const std::string& localAddr, int localPort, const std::string& remoteAddr,
                                  int remotePort);
};

} // namespace fakeserver
