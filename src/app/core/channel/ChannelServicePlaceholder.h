#pragma once

#include "app/core/channel/ChannelService.h"

#include <string>
#include <vector>

// Stands in for the channel service until it exists: no ids, and each call
// is logged and remembered.
class ChannelServicePlaceholder : public ChannelService {
public:
    [[nodiscard]] std::string pfid() const override { return m_pfid; }
    [[nodiscard]] std::string chid() const override { return m_chid; }
    void submitUserInfo(int dataType) override;
    void SDKManagerSdklogout() override;

    void setIds(std::string pfid, std::string chid);
    [[nodiscard]] const std::vector<int>& reports() const { return m_reports; }
    [[nodiscard]] int logouts() const { return m_logouts; }

private:
    std::string m_pfid;
    std::string m_chid;
    std::vector<int> m_reports;
    int m_logouts = 0;
};
