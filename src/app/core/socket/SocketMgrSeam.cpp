/*
 * Forwards the controllers' socket calls to the shared SocketMgr, which is looked up anew on each
 * call, so an ended client is not held on to.
 */
#include "app/core/socket/SocketMgrSeam.h"

#include "app/core/socket/SocketMgr.h"

void SocketMgrSeam::exeSocketSend(int type, const Json& body)
{
    SocketMgr::getInstance()->exeSocketSend(type, body);
}

void SocketMgrSeam::exeSocketSendFrom(BaseCtrl* sender, int type, const Json& body)
{
    SocketMgr::getInstance()->exeSocketSend(type, body, sender);
}

void SocketMgrSeam::addSocketController(BaseCtrl* ctrl)
{
    SocketMgr::getInstance()->addSocketController(ctrl);
}

void SocketMgrSeam::removeSocketController(BaseCtrl* ctrl)
{
    // Without this test getInstance() would create a client just to unsubscribe from it.
    if (SocketMgr::hasInstance())   // nothing to leave once the client has ended
        SocketMgr::getInstance()->removeSocketController(ctrl);
}

void SocketMgrSeam::dealloc()
{
    SocketMgr::dealloc();
}
