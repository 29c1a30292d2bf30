#include "app/core/FrameServicesPlaceholder.h"

#include "platform/log/Log.h"

void FrameServicesPlaceholder::netDataRequestFinish(const std::string& pathOrHook)
{
    platform::cclog("tutorial (placeholder): netDataRequestFinish %s", pathOrHook.c_str());
    m_notices.push_back(pathOrHook);
}

void FrameServicesPlaceholder::setLeftListData(const Json& channels)
{
    platform::cclog("chat (placeholder): setLeftListData with %zu channels", channels.size());
    m_channels = channels;
}
