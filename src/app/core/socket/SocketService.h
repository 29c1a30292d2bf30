#pragma once

#include "app/core/socket/PacketType.h"
#include "data/Json.h"

class BaseCtrl;

// The push socket as the controllers use it: send one frame of a type, and
// subscribe to the pushes. Screens send with themselves as the sender: the last
// packet is re-sent after each accept only while that sender stays subscribed.
// A packet sent without a sender is re-sent after every accept.
class SocketService : public PacketType {
public:
    virtual ~SocketService() = default;
    virtual void exeSocketSend(int type, const Json& body) = 0;
    virtual void exeSocketSendFrom(BaseCtrl* /*sender*/, int type, const Json& body) { exeSocketSend(type, body); }
    virtual void addSocketController(BaseCtrl* /*ctrl*/) {}
    virtual void removeSocketController(BaseCtrl* /*ctrl*/) {}
    // Ends the client at logout; the next use starts a new one.
    virtual void dealloc() {}
};
