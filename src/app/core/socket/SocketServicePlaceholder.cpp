/*
 * Logs and records the type of each frame; the body is dropped.
 */
#include "app/core/socket/SocketServicePlaceholder.h"

#include "platform/log/Log.h"

void SocketServicePlaceholder::exeSocketSend(int type, const Json& /*body*/)
{
    platform::cclog("socket (placeholder): send frame %d", type);
    m_sent.push_back(type);
}
