#pragma once

#include "app/core/state/AppGlobals.h"
#include "data/JsonRead.h"
#include "app/core/socket/SocketService.h"

#include <string>
#include <vector>

namespace sdktest {

// The socket seam, writing what it is asked into a shared log; a frame
// notes whether the player record still held its uid.
class RecordingSocket : public SocketService {
public:
    explicit RecordingSocket(std::vector<std::string>& log) : m_log(log) {}

    void exeSocketSend(int type, const Json& /*body*/) override
    {
        m_log.push_back("frame " + std::to_string(type) + (has(USER_DATA(), "uid") ? " (uid)" : ""));
    }
    void dealloc() override { m_log.push_back("socket dealloc"); }

private:
    std::vector<std::string>& m_log;
};

}  // namespace sdktest
