#pragma once

#include "FrameReader.h"

#include <cstdint>
#include <optional>
#include <string>

// A blocking TCP client for the push socket (or raw HTTP), reading with a time bound so a missing frame fails
// the test instead of hanging it.
class RawPushClient {
public:
    using Frame = fakeserver::FrameReader::Frame;

    ~RawPushClient();
    bool connect(int port);
    [[nodiscard]] int localPort() const;
    void send(const std::string& bytes);
    void sendFrame(uint32_t type, const std::string& body);
    // Exactly `count` bytes, or fewer when the bound passes or the peer closes.
    std::string read(size_t count, int boundMs = 3000);
    std::optional<Frame> readFrame(int boundMs = 3000);
    // True when the server closes the connection within the bound (any bytes before are skipped).
    bool closedByPeer(int boundMs = 3000);

private:
    int m_fd = -1;
};
