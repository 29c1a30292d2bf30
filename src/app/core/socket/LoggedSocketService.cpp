#include "app/core/socket/LoggedSocketService.h"

#include "platform/log/Log.h"

void LoggedSocketService::exeSocketSend(int type, const Json& /*body*/)
{
    platform::cclog("socket (placeholder): send frame %d", type);
    m_sent.push_back(type);
}
