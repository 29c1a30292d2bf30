#pragma once

#include "app/core/socket/SocketService.h"

#include <vector>

// The socket service of a context without the push socket client (a test's, or
// before start-up installs it): logs and remembers the frames it is asked to send.
class LoggedSocketService : public SocketService {
public:
    void exeSocketSend(int type, const Json& body) override;
    [[nodiscard]] const std::vector<int>& sentTypes() const { return m_sent; }

private:
    std::vector<int> m_sent;
};
