#pragma once

#include "data/Json.h"

class BaseCtrl;

// The push socket as the controllers use it: send one frame of a type, and
// subscribe to the pushes. A send records its sender (by default the current
// controller): the last packet is re-sent after each accept only while that
// sender stays subscribed.
class SocketService {
public:
    static constexpr int PK_ClientLogout = 3;

    virtual ~SocketService() = default;
    virtual void exeSocketSend(int type, const Json& body) = 0;
    virtual void exeSocketSendFrom(BaseCtrl* /*sender*/, int type, const Json& body) { exeSocketSend(type, body); }
    virtual void addSocketController(BaseCtrl* /*ctrl*/) {}
    virtual void removeSocketController(BaseCtrl* /*ctrl*/) {}
    // Ends the client at logout; the next use starts a new one.
    virtual void dealloc() {}
};
