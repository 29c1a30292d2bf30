#pragma once

#include "app/core/Json.h"

// The push socket as the controllers use it: send one frame of a type.
class SocketService {
public:
    static constexpr int PK_ClientLogout = 3;

    virtual ~SocketService() = default;
    virtual void exeSocketSend(int type, const Json& body) = 0;
};
