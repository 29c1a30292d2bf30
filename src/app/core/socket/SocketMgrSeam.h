#pragma once

#include "app/core/socket/SocketService.h"

// The socket seam of the application context, served by the one SocketMgr:
// each call goes to the current client, created at first use.
class SocketMgrSeam : public SocketService {
public:
    void exeSocketSend(int type, const Json& body) override;
    void exeSocketSendFrom(BaseCtrl* sender, int type, const Json& body) override;
    void addSocketController(BaseCtrl* ctrl) override;
    void removeSocketController(BaseCtrl* ctrl) override;
    void dealloc() override;
};
