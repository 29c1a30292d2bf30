/*
 * Appends each reported data type in call order, repeats included, and counts the logouts; both
 * ids stay empty until setIds replaces them together.
 */
#include "app/core/channel/LoggedChannelService.h"

#include "platform/log/Log.h"

void LoggedChannelService::submitUserInfo(int dataType)
{
    platform::cclog("channel service (placeholder): submitUserInfo %d", dataType);
    m_reports.push_back(dataType);
}

void LoggedChannelService::SDKManagerSdklogout()
{
    platform::cclog("channel service (placeholder): logout");
    ++m_logouts;
}

void LoggedChannelService::setIds(std::string pfid, std::string chid)
{
    m_pfid = std::move(pfid);
    m_chid = std::move(chid);
}
