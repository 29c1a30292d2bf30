/*
 * Appends each report's type to a list, counts logouts and holds the two ids, which setIds
 * replaces together; a logout leaves the ids unchanged.
 */
#include "app/core/channel/ChannelServicePlaceholder.h"

#include "platform/log/Log.h"

void ChannelServicePlaceholder::submitUserInfo(int dataType)
{
    platform::cclog("channel service (placeholder): submitUserInfo %d", dataType);
    m_reports.push_back(dataType);
}

void ChannelServicePlaceholder::SDKManagerSdklogout()
{
    platform::cclog("channel service (placeholder): logout");
    ++m_logouts;
}

void ChannelServicePlaceholder::setIds(std::string pfid, std::string chid)
{
    m_pfid = std::move(pfid);
    m_chid = std::move(chid);
}
