#pragma once

#include "app/core/socket/SocketService.h"

#include <vector>

// Logs and remembers the frames until the socket client exists.
class SocketServicePlaceholder : public SocketService {
public:
    void exeSocketSend(int type, const Json& body) override;
    [[nodiscard]] const std::vector<int>& sentTypes() const { return m_sent; }

private:
    std::vector<int> m_sent;
};
